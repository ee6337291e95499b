#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

struct TextureRegion;

/// The game's typeface, Noto Sans CJK JP, in one weight. Measures are in ems, so they hold at every size and need
/// no display.
class Font : public Asset {
public:
    /// How far the em square reaches above the baseline; the rest of it lies below.
    static constexpr float kAscent = 0.88f;

    static std::shared_ptr<Font> Regular();
    static std::shared_ptr<Font> Bold();

    /// Throws std::runtime_error with one line for the user when the font's files are missing.
    static void CheckInstalled();

    ~Font() override;

    /// How far a character moves the pen.
    float Advance(char32_t character) const;

    /// A character rasterised for the painter.
    struct Glyph {
        const TextureRegion* region;  ///< Null for a blank.
        Vec2 min, max;                ///< In pixels from the pen on the baseline.
    };
    Glyph Rasterise(char32_t character, int pixelsPerEm) const;

private:
    struct Face;

    explicit Font(const char* file);

    std::unique_ptr<Face> m_face;
};

}  // namespace engine
