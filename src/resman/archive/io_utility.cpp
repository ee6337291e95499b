#include "resman/archive/io_utility.h"

#include <istream>
#include <ostream>

namespace velmor::FileArchiver {

void IOUtility::WriteInt(std::ostream& dest, int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) dest.put(static_cast<char>(value >> shift));
}

int32_t IOUtility::ReadInt(std::istream& src) {
    char bytes[4];
    if (ReadBytes(src, bytes) != sizeof bytes) throw std::runtime_error("The archive ends inside a header.");
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<int32_t>(value);
}

int32_t IOUtility::ReadBytes(std::istream& src, std::span<char> buff, int32_t requireSize) {
    if (requireSize > 0 && requireSize < std::ssize(buff)) buff = buff.first(requireSize);
    return static_cast<int32_t>(src.read(buff.data(), std::ssize(buff)).gcount());
}

void IOUtility::ReadAndWriteBytes(std::ostream& dest, std::istream& src, std::span<char> buff) {
    while (const int32_t count = ReadBytes(src, buff)) dest.write(buff.data(), count);
}

}  // namespace velmor::FileArchiver
