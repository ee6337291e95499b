/*
 * Finds and opens the two weights of the font, and turns characters into advances and into glyph
 * pictures in the shared atlas. Regular and Bold open their file at first use and keep it in
 * g_fonts. Advance and Rasterise answer from the caches in Face and turn to SDL_ttf for what is
 * missing there. Both go through SizedFont::At, which resizes the one opened font, so the pointer
 * it returns has the wanted size just until the next call with another.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <unistd.h>

#include "engine/core/global.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr const char* kRegularFile = "NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "NotoSansCJK-Bold.ttc";
/// Where distributions put them. The Japanese face is the first in each file.
constexpr const char* kFolders[] = {"/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/",
                                    "/usr/share/fonts/google-noto-cjk/", "/usr/local/share/fonts/"};
/// The font's own grid: at this size its measures are whole pixels.
constexpr int kUnitsPerEm = 1000;

struct Fonts {
    std::shared_ptr<Font> regular, bold;
};

Global<Fonts> g_fonts;

// The first readable file wins, in the order of the folders. CheckInstalled drops the path and
// calls this for the exception.
std::string Locate(const char* file) {
    for (const char* folder : kFolders) {
        if (std::string path = std::string(folder) + file; access(path.c_str(), R_OK) == 0) return path;
    }
    throw std::runtime_error(std::string("cannot find the font ") + file + "; install the package fonts-noto-cjk");
}

/// One opened font file at one size at a time.
class SizedFont {
public:
    explicit SizedFont(const std::string& path) {
        TTF_Init();
        m_font = TTF_OpenFont(path.c_str(), m_size);
        if (!m_font) {
            // The destructor does not run when the constructor throws, so the TTF_Init above is
            // balanced here.
            TTF_Quit();
            throw std::runtime_error("cannot read the font " + path);
        }
        // Hinting would bend the outlines differently at each size, while advances are measured at
        // one size and used at all.
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }
    SizedFont(const SizedFont&) = delete;
    ~SizedFont() {
        TTF_CloseFont(m_font);
        TTF_Quit();
    }

    TTF_Font* At(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font, size);
        return m_font;
    }

private:
    TTF_Font* m_font;
    int m_size = kUnitsPerEm;
};

struct RasterisedGlyph {
    AtlasEntry entry;
    Vec2 min{0}, max{0};
    bool isBlank = false;
};

RasterisedGlyph RasteriseGlyph(TTF_Font* font, char32_t character) {
    const Bitmap cell = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // An inverted box that the first inked texel turns the right way round. Without ink, max stays
    // zero, which marks a blank. The upper bounds are exclusive.
    glm::ivec2 min(cell.Width(), cell.Height());
    glm::ivec2 max(0);
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            if (cell.At(x, y).a > 0) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
            }
        }
    }
    if (max.x == 0) return {{}, {}, {}, true};

    Bitmap ink(max.x - min.x, max.y - min.y);
    for (int y = 0; y < ink.Height(); ++y) std::copy_n(&cell.At(min.x, min.y + y), ink.Width(), &ink.At(0, y));

    // The cell starts at the pen and the font's ascent, unless the glyph sticks out to the left or above.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands in the cell, with rows counted from the bottom. In a cell 40 high with
    // an ascent of 30 and a top of 28 the baseline is at 10, so ink from row 8 on has a min.y of
    // -2. A left of -2 puts the pen at x = 2.
    const glm::ivec2 pen(std::max(0, -left), cell.Height() - std::max(TTF_FontAscent(font), top));
    return {Atlas::Shared().Add(ink), min - pen, max - pen, false};
}

}  // namespace

struct Font::Face {
    explicit Face(const std::string& path) : font(path) {}

    SizedFont font;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, RasterisedGlyph> glyphs;  ///< By size and character.
};

Font::Font(const char* file) : m_face(std::make_unique<Face>(Locate(file))) { name = file; }

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Regular() {
    if (!g_fonts->regular) g_fonts->regular.reset(new Font(kRegularFile));
    return g_fonts->regular;
}

std::shared_ptr<Font> Font::Bold() {
    if (!g_fonts->bold) g_fonts->bold.reset(new Font(kBoldFile));
    return g_fonts->bold;
}

void Font::CheckInstalled() {
    Locate(kRegularFile);
    Locate(kBoldFile);
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = m_face->advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_face->font.At(kUnitsPerEm), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // At 1000 pixels an em, an advance of 500 becomes 0.5 em.
        entry->second = static_cast<float>(advance) / kUnitsPerEm;
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelsPerEm) const {
    // The size fills the upper 32 bits and the character the lower ones. References into the map
    // survive its growth, so the region's address handed out below does too.
    RasterisedGlyph& glyph = m_face->glyphs[static_cast<uint64_t>(pixelsPerEm) << 32 | character];
    // A blank has no atlas entry, so it is remembered by its flag. Any other glyph is made anew
    // once its entry is no longer present.
    if (!glyph.isBlank && !glyph.entry.IsPresent()) glyph = RasteriseGlyph(m_face->font.At(pixelsPerEm), character);
    return {glyph.isBlank ? nullptr : &glyph.entry.region, glyph.min, glyph.max};
}

}  // namespace engine
