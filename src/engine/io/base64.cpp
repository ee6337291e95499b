/*
 * Encodes bytes as Base64 text and decodes it again, both by moving bits through one integer, six
 * per digit.
 */
#include "engine/io/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kDigits, built at compile time; -1 marks characters that are no digit.
constexpr auto kValues = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kDigits.size(); ++i) values[static_cast<uint8_t>(kDigits[i])] = static_cast<int>(i);
    return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0u);
        // A group of n bytes fills n + 1 digits: the single byte 0x4D becomes bits 0x4D0000,
        // giving 19 and 16, so "TQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = kValues[static_cast<uint8_t>(c)];
        if (value < 0 || padding > 0) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        // The first digit of four completes no byte; the next three each do, after shifts of 4, 2
        // and 0. For "TQ==", 19 and 16 make 1232, and 1232 >> 4 is 0x4D. The cast drops older
        // bits.
        if (const size_t place = digits++ % 4; place > 0) bytes += static_cast<char>(bits >> (6 - 2 * place));
    }
    // With at most two '=' allowed, a lone digit in the last group cannot pass.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

}  // namespace engine
