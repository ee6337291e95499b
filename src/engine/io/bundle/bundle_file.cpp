/*
 * Turns the bytes of a bundle into a BundleFile and back. Parse moves one view along the input
 * through the Take helpers, which remove what they read, so the order of the calls is the format.
 * Serialize writes the same fields in the same order through the Put helpers, so the two must
 * change together.
 */
#include "engine/io/bundle/bundle_file.h"

#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kSignature = "BRXB";
constexpr uint32_t kVersion = 1;

// All reading of the input ends up here, so this one length check covers it. The result points
// into the caller's bytes until TakeText copies it.
std::string_view Take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw std::runtime_error("the bundle is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

uint32_t TakeNumber(std::string_view& bytes) {
    uint32_t value = 0;
    // The lowest byte comes first and later ones push it down: 01 00 00 00 gives 0x01000000,
    // 0x00010000, 0x00000100, then 1.
    for (const char byte : Take(bytes, 4)) value = value >> 8 | uint32_t{static_cast<uint8_t>(byte)} << 24;
    return value;
}

std::string TakeText(std::string_view& bytes) { return std::string(Take(bytes, TakeNumber(bytes))); }

void PutNumber(std::string& bytes, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

void PutText(std::string& bytes, const std::string& text) {
    PutNumber(bytes, text.size());
    bytes += text;
}

}  // namespace

BundleFile BundleFile::Parse(std::string_view bytes) {
    if (Take(bytes, kSignature.size()) != kSignature) throw std::runtime_error("this is not a bundle");
    if (TakeNumber(bytes) != kVersion) throw std::runtime_error("the bundle is of another version");

    BundleFile file{.name = TakeText(bytes)};
    // Nothing is reserved from the count: one that is too large runs out of bytes and throws, as
    // each text takes at least four.
    for (uint32_t left = TakeNumber(bytes); left > 0; --left) file.dependencies.push_back(TakeText(bytes));
    // A braced list is evaluated from left to right, which keeps name, kind and payload in their
    // stored order.
    for (uint32_t left = TakeNumber(bytes); left > 0; --left)
        file.entries.push_back({TakeText(bytes), TakeText(bytes), TakeText(bytes)});
    if (!bytes.empty()) throw std::runtime_error("the bundle goes on after its last entry");
    return file;
}

std::string BundleFile::Serialize() const {
    std::string bytes(kSignature);
    PutNumber(bytes, kVersion);
    PutText(bytes, name);
    PutNumber(bytes, dependencies.size());
    for (const std::string& dependency : dependencies) PutText(bytes, dependency);
    PutNumber(bytes, entries.size());
    for (const Entry& entry : entries) {
        PutText(bytes, entry.name);
        PutText(bytes, entry.kind);
        PutText(bytes, entry.payload);
    }
    return bytes;
}

}  // namespace engine
