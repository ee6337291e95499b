#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The kinds of asset that the engine itself can make from an entry. The game registers more.
namespace asset_kind {
/// JSON: "svg", and the "size" and "pivot" of Sprite::FromSvg.
inline constexpr char kSprite[] = "sprite";
/// JSON: see bundled_template.h.
inline constexpr char kTemplate[] = "template";
/// JSON: "bundles", each with its "name" and its direct "dependencies".
inline constexpr char kManifest[] = "manifest";
inline constexpr char kAudio[] = "audio";
inline constexpr char kBytes[] = "bytes";
}  // namespace asset_kind

/// A bundle as it is stored: "BRXB", the version, the name, the list of dependencies and the list of entries.
/// Numbers are 32-bit little-endian; a list or text is its length followed by its items or bytes.
struct BundleFile {
    struct Entry {
        std::string name, kind, payload;
    };

    std::string name;
    /// The bundles whose assets this one's refer to.
    std::vector<std::string> dependencies;
    std::vector<Entry> entries;

    /// Throws std::runtime_error for anything but one whole bundle of this version.
    static BundleFile Parse(std::string_view bytes);
    std::string Serialize() const;
};

}  // namespace engine
