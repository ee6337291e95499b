#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class Voice;

/// Plays clips. It falls silent when it is disabled, and starts nothing while it is.
class AudioSource : public Component {
public:
    /// What the next Play plays, and whether that repeats.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    /// From 0 to 1; a change is heard at once.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning, cutting off what Play started before.
    void Play();
    /// Plays an effect on top of whatever is playing.
    void PlayOnce(std::shared_ptr<AudioClip> effect);
    /// Stops the clip and all effects.
    void Stop();
    /// Whether the clip or an effect is playing.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Voice> Start(std::shared_ptr<AudioClip> sound, bool repeats);

    float m_volume = 1;
    Transient<std::vector<std::shared_ptr<Voice>>> m_voices;
    Transient<std::weak_ptr<Voice>> m_clipVoice;
};

}  // namespace engine
