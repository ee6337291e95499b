#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"

namespace engine {

/// A sound, kept as the bytes of its file. A short one is decoded when it first plays. A long one is streamed, and
/// only one of those sounds at a time: starting it stops the one before.
class AudioClip : public Asset {
public:
    /// Takes an Ogg Vorbis or WAV file; null for anything else. Needs no sound device.
    static std::shared_ptr<AudioClip> Decode(std::string bytes);

    /// In seconds.
    double Length() const { return m_length; }
    bool IsStreamed() const { return m_length > 8; }

    const std::string& Bytes() const { return m_bytes; }

private:
    AudioClip(std::string bytes, double length) : m_bytes(std::move(bytes)), m_length(length) {}

    std::string m_bytes;
    double m_length;
};

}  // namespace engine
