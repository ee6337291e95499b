/*
 * Makes the random texts that serve as secrets, and the digests stored for them. Each text comes
 * from RandomText, which draws one random byte per letter and maps it onto an alphabet.
 */
#include "server/storage/secrets.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

/// The alphabet's size must divide 256, or some letters would be likelier than others.
std::string RandomText(std::string_view alphabet, int length) {
    std::string text(length, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(text.data()), length) != 1)
        throw std::runtime_error("no random numbers");
    // With 16 letters, each is hit by 16 of the 256 byte values: byte 43 gives 43 % 16 = 11, the
    // letter b.
    for (char& letter : text) letter = alphabet[static_cast<unsigned char>(letter) % alphabet.size()];
    return text;
}

}  // namespace

std::string NewUuid() {
    const auto hex = [](int length) { return RandomText(kHexDigits, length); };
    // The fixed 4 marks a random UUID, and the letter from 89ab carries the two variant bits.
    return fmt::format("{}-{}-4{}-{}{}-{}", hex(8), hex(4), hex(3), RandomText("89ab", 1), hex(3), hex(12));
}

std::string NewSignInId() { return RandomText(kHexDigits, 64); }

std::string NewHandOffCode() { return RandomText("23456789ABCDEFGHJKLMNPQRSTUVWXYZ", 16); }

std::string Hash(std::string_view secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest))
        throw std::runtime_error("cannot hash");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace server
