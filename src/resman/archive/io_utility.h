#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

namespace velmor::FileArchiver {

/// Bytes and big-endian integers on streams.
struct IOUtility {
    static void WriteInt(std::ostream& dest, int32_t value);
    /// Throws std::runtime_error when the stream ends first.
    static int32_t ReadInt(std::istream& src);
    /// Fills the buffer, or its first `requireSize` bytes if that is positive; gives how many there were to read.
    static int32_t ReadBytes(std::istream& src, std::span<char> buff, int32_t requireSize = 0);
    /// Copies all that is left.
    static void ReadAndWriteBytes(std::ostream& dest, std::istream& src, std::span<char> buff);
};

}  // namespace velmor::FileArchiver
