/*
 * Plays clips through SDL_mixer, either as decoded samples on a channel or as the single music
 * stream. Opening the device puts one shared Mixer in a Global; a Voice takes a reference to it
 * when constructed and claims the stream or a channel by entering itself as owner. A later voice
 * may overwrite that claim, so a voice touches the device only while it is still the owner.
 */
#include "engine/audio/audio.h"

#include <array>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/voice.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

SDL_RWops* OpenBytes(const AudioClip& clip) {
    // The bytes are read in place, not copied, so the clip must outlive the stream; the voice's
    // m_clip sees to that.
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

}  // namespace

/// The open device, and who has its channels and its one stream.
struct Mixer {
    using Samples = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

    ~Mixer() {
        // Chunks must be freed before SDL_mixer shuts down, and the map itself would be destroyed
        // only after this body.
        decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* SamplesOf(const std::shared_ptr<AudioClip>& clip) {
        std::erase_if(decoded, [](const auto& entry) { return entry.first.expired(); });
        // Keys compare by owner, so a new clip at a reused address never finds old samples. A clip
        // that failed to decode is tried again at its next play.
        Samples& samples = decoded[clip];
        if (!samples) samples.reset(Mix_LoadWAV_RW(OpenBytes(*clip), SDL_TRUE));
        return samples.get();
    }

    void CloseStream() {
        Mix_FreeMusic(std::exchange(stream, nullptr));
        streamOwner = nullptr;
    }

    std::map<std::weak_ptr<AudioClip>, Samples, std::owner_less<>> decoded;
    std::array<const Voice*, kChannels> channelOwners{};
    Mix_Music* stream = nullptr;
    const Voice* streamOwner = nullptr;
};

namespace {
Global<std::shared_ptr<Mixer>> g_mixer;
}

void Audio::Open() {
    if (IsOpen()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("Running without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    *g_mixer = std::make_shared<Mixer>();
}

bool Audio::IsOpen() { return *g_mixer != nullptr; }

Voice::Voice(std::shared_ptr<AudioClip> clip, float volume, bool loop)
    : m_clip(std::move(clip)), m_mixer(*g_mixer), m_start(Time::Now()), m_loop(loop) {
    if (!m_mixer) return;
    const int repeats = loop ? -1 : 0;
    bool started = false;
    if (m_clip->IsStreamed()) {
        m_mixer->CloseStream();
        m_mixer->stream = Mix_LoadMUS_RW(OpenBytes(*m_clip), SDL_TRUE);
        // Ownership comes before SetVolume, which does nothing for a voice that is not on air.
        m_mixer->streamOwner = this;
        SetVolume(volume);
        started = m_mixer->stream && Mix_PlayMusic(m_mixer->stream, repeats) == 0;
    } else {
        const int idle = Mix_GroupAvailable(-1);
        // With all channels busy the oldest sound gives way. Replacing its owner keeps the earlier
        // voice from halting the new sound when it is destroyed.
        m_channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(-1), 0);
        m_mixer->channelOwners[m_channel] = this;
        SetVolume(volume);
        Mix_Chunk* samples = m_mixer->SamplesOf(m_clip);
        started = samples && Mix_PlayChannel(m_channel, samples, repeats) >= 0;
    }
    if (!started) Log::Error("Cannot play the sound {}: {}", m_clip->name, SDL_GetError());
}

Voice::~Voice() {
    if (!IsOnAir()) return;
    if (m_clip->IsStreamed()) {
        m_mixer->CloseStream();
    } else {
        Mix_HaltChannel(m_channel);
        m_mixer->channelOwners[m_channel] = nullptr;
    }
}

bool Voice::IsPlaying() const {
    // Without a device, a clip of 2 seconds plays for 2 seconds of game time, and a looping one
    // without end.
    if (!m_mixer) return m_loop || std::chrono::duration<double>(Time::Now() - m_start).count() < m_clip->Length();
    return IsOnAir() && (m_clip->IsStreamed() ? Mix_PlayingMusic() : Mix_Playing(m_channel));
}

void Voice::SetVolume(float volume) {
    if (!IsOnAir()) return;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (m_clip->IsStreamed())
        Mix_VolumeMusic(level);
    else
        Mix_Volume(m_channel, level);
}

bool Voice::IsOnAir() const {
    return m_mixer && (m_clip->IsStreamed() ? m_mixer->streamOwner : m_mixer->channelOwners[m_channel]) == this;
}

}  // namespace engine
