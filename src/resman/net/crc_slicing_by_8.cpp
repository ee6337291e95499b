/*
 * Computes CRC-32 checksums from eight lookup tables that the constructor fills. Both Calculate
 * methods reset the running value, pass the data through Fold and return the complement. The
 * running value and the read buffer belong to the object, so calculations on the shared instance
 * must not overlap.
 */
#include "resman/net/crc_slicing_by_8.h"

#include "engine/core/global.h"

namespace karst::resman::util {
namespace {

constexpr uint32_t kPolynomial = 0xEDB88320;

engine::Global<CRCSlicingBy8> g_instance;

}  // namespace

CRCSlicingBy8::CRCSlicingBy8() {
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t crc = n;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
        // The effect of one byte: 128 is shifted seven times to 1, and the eighth step leaves the
        // polynomial 0xEDB88320.
        u32Table[0][n] = crc;
    }
    // Row k is byte n followed by k zero bytes, so row k - 1 must be complete first.
    for (size_t k = 1; k < u32Table.size(); ++k)
        for (size_t n = 0; n < 256; ++n)
            u32Table[k][n] = u32Table[k - 1][n] >> 8 ^ u32Table[0][u32Table[k - 1][n] & 255];
}

CRCSlicingBy8& CRCSlicingBy8::Instance() { return *g_instance; }

uint32_t CRCSlicingBy8::Calculate(std::string_view data, int32_t offset, int32_t length) {
    Reset();
    Fold(offset < 0 || length < 0 ? data : data.substr(offset, length));
    // Empty data gives ~0xFFFFFFFF, which is 0.
    return ~CRC32;
}

uint32_t CRCSlicingBy8::Calculate(std::istream& s) {
    Reset();
    // A stream that was read to its end still carries a failure flag, which would make the seek
    // fail.
    s.clear();
    s.seekg(0);
    while (s.read(u8Buf.data(), std::ssize(u8Buf)).gcount() > 0) Fold({u8Buf.data(), static_cast<size_t>(s.gcount())});
    return ~CRC32;
}

void CRCSlicingBy8::Fold(std::string_view bytes) {
    const auto& t = u32Table;
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* const end = b + bytes.size();
    uint32_t crc = CRC32;
    for (; end - b >= 8; b += 8) {
        // Assembles the bytes lowest first, whatever the byte order of the machine.
        crc ^= b[0] | b[1] << 8 | b[2] << 16 | uint32_t{b[3]} << 24;
        // A byte uses the row for the number of bytes after it in the block, from 7 down to 0. Of
        // 13 bytes, 8 go this way and 5 through the loop below.
        crc = t[7][crc & 255] ^ t[6][crc >> 8 & 255] ^ t[5][crc >> 16 & 255] ^ t[4][crc >> 24] ^ t[3][b[4]] ^
              t[2][b[5]] ^ t[1][b[6]] ^ t[0][b[7]];
    }
    for (; b != end; ++b) crc = t[0][(crc ^ *b) & 255] ^ crc >> 8;
    CRC32 = crc;
}

}  // namespace karst::resman::util
