/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of malformed or invalid input
 * instead of failing.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The defaults answer malformed input: one replacement for one byte, so that decoding tries again
// at the very next byte.
struct Decoded {
    char32_t character = kReplacement;
    size_t length = 1;
};

Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: E2 82 AC has three, the mask keeps 2, and the other
    // bytes extend it to 0x20AC. A count of 1 marks a continuation byte, which cannot lead. The
    // text must not be empty.
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return {};

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0, and surrogates.
    if (character < kSmallest[length - 1] || !IsScalar(character)) return {};
    return {character, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto [character, length] = DecodeFirst(text);
        result += character;
        text.remove_prefix(length);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t character : text) {
        if (!IsScalar(character)) character = kReplacement;
        // Ends at 0 at the latest, because kSmallest[0] is 0; 0x20AC stops at 2 and takes three
        // bytes.
        int following = 3;
        while (character < kSmallest[following]) --following;
        result += static_cast<char>(kLead[following] | character >> 6 * following);
        while (following-- > 0) result += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return result;
}

}  // namespace engine
