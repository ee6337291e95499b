/*
 * Works out a sound's length from its container's headers alone, without decoding any samples.
 * Decode picks the WAV or Ogg walk by the first bytes, and a length of 0 stands for failure
 * throughout, so such a file gives no clip.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

/// A little-endian number; 0 when it lies beyond the end.
uint64_t Number(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) return 0;
    // Goes from the last byte to the first, so 44 AC 00 00 becomes 0xAC44, which is 44100.
    uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
    return value;
}

double Ratio(uint64_t amount, uint64_t perSecond) {
    return perSecond > 0 ? static_cast<double>(amount) / static_cast<double>(perSecond) : 0;
}

/// Walks the pages: the first names the sample rate, and the last counts the samples. 0 for a broken file.
double VorbisLength(std::string_view bytes) {
    constexpr size_t kPageHeader = 27;
    constexpr uint64_t kLastPageFlag = 4;
    uint64_t rate = 0;
    while (bytes.starts_with("OggS")) {
        const size_t segments = Number(bytes, kPageHeader - 1, 1);
        const size_t body = kPageHeader + segments;
        size_t end = body;
        // The body's size is the sum of the segment table: entries 255 and 10 make 265 bytes.
        for (size_t i = 0; i < segments; ++i) end += Number(bytes, kPageHeader + i, 1);
        if (end > bytes.size()) return 0;
        if (rate == 0) {
            if (!bytes.substr(body).starts_with("\x01vorbis")) return 0;
            rate = Number(bytes, body + 12, 4);
        }
        // The last page's position is the total of samples: 88200 at a rate of 44100 gives 2
        // seconds.
        if (Number(bytes, 5, 1) & kLastPageFlag) return Ratio(Number(bytes, 6, 8), rate);
        bytes.remove_prefix(end);
    }
    return 0;
}

/// 0 for a broken file.
double WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE") return 0;
    uint64_t bytesPerSecond = 0;
    for (size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string_view kind = bytes.substr(chunk, 4);
        const size_t size = Number(bytes, chunk + 4, 4);
        if (chunk + 8 + size > bytes.size()) return 0;
        // The byte rate lies 8 bytes into this chunk's body. A data chunk that comes before it
        // finds a rate of 0, so the length is 0.
        if (kind == "fmt ")
            bytesPerSecond = Number(bytes, chunk + 16, 4);
        else if (kind == "data")
            return Ratio(size, bytesPerSecond);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        chunk += 8 + size + size % 2;
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    const double length = bytes.starts_with("RIFF") ? WavLength(bytes) : VorbisLength(bytes);
    return std::shared_ptr<AudioClip>(length > 0 ? new AudioClip(std::move(bytes), length) : nullptr);
}

}  // namespace engine
