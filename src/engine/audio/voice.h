#pragma once

// Internal to engine/audio.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"

namespace engine {

struct Mixer;

/// One playing of a clip, from its construction until its end or its destruction.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    bool IsPlaying() const;
    void SetVolume(float volume);

private:
    /// Whether the mixer's stream or channel is still this voice's, rather than given to a later one.
    bool IsOnAir() const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<Mixer> m_mixer;  ///< Null without a device.
    int m_channel = -1;              ///< Of a clip that is not streamed.
    Duration m_start;
    bool m_loop;
};

}  // namespace engine
