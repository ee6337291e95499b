/*
 * Keeps a shared Voice for each sound it has started, and dropping that voice is what silences it.
 * The clip's voice is also remembered weakly, so that Play can replace it and leave the effects
 * alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/core/object.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    for (const auto& voice : *m_voices) voice->SetVolume(m_volume);
}

void AudioSource::Play() {
    // Once the old voice is gone this looks for null, which the list does not hold.
    std::erase(*m_voices, m_clipVoice->lock());
    *m_clipVoice = Start(clip, loop);
}

void AudioSource::PlayOnce(std::shared_ptr<AudioClip> effect) { Start(std::move(effect), false); }

void AudioSource::Stop() { m_voices->clear(); }

bool AudioSource::IsPlaying() const { return std::ranges::any_of(*m_voices, &Voice::IsPlaying); }

std::shared_ptr<Voice> AudioSource::Start(std::shared_ptr<AudioClip> sound, bool repeats) {
    // Finished voices are cleared out here, at the next start.
    std::erase_if(*m_voices, [](const auto& voice) { return !voice->IsPlaying(); });
    // Not IsLive: a neighbour's OnCreate may start a sound before this component has had its own.
    if (!sound || !Enabled() || !object()->IsActive()) return nullptr;
    return m_voices->emplace_back(std::make_shared<Voice>(std::move(sound), m_volume, repeats));
}

}  // namespace engine
