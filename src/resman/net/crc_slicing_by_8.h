#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string_view>

namespace karst::resman::util {

/// The CRC-32 of IEEE 802.3, eight bytes at a time.
class CRCSlicingBy8 {
public:
    CRCSlicingBy8();
    static CRCSlicingBy8& Instance();

    void Reset() { CRC32 = 0xFFFFFFFF; }
    /// Of all the data when the offset or the length is negative.
    uint32_t Calculate(std::string_view data, int32_t offset = -1, int32_t length = -1);
    /// Of the whole stream, from its start.
    uint32_t Calculate(std::istream& s);

private:
    void Fold(std::string_view bytes);

    std::array<std::array<uint32_t, 256>, 8> u32Table;
    std::array<char, 16384> u8Buf;
    /// The running value, not complemented.
    uint32_t CRC32 = 0xFFFFFFFF;
};

}  // namespace karst::resman::util
