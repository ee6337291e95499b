/*
 * Gives sprites their picture from line art, SVG text or a texture, or from none for the plain
 * square. Sprite::RegionFor picks the source at draw time: the two vector kinds look up an atlas
 * entry for the requested pixel size and render one only when it is not present, while a texture
 * is used whole. Sizes are rounded to a limited set of steps, so a changing zoom can reuse
 * pictures. Load passes file contents to Decode, which picks a factory, and g_sprites keeps the
 * results by path.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include <SDL_image.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "engine/render/atlas.h"
#include "engine/render/line_art.h"

namespace engine {
namespace {

/// The lengths at which an SVG's longer side is rasterised: close enough that filtering skips no texel.
constexpr int kRasterSteps[] = {4,  6,  8,   12,  16,  20,  24,  32,  40,   48,  64,
                                80, 96, 128, 192, 256, 384, 512, 768, 1024, 1536};

struct Sprites {
    std::shared_ptr<Sprite> white;
    // A path that could not be decoded stays here as null, so later calls neither read the file
    // nor log again.
    std::unordered_map<std::string, std::shared_ptr<Sprite>> loaded;
};

Global<Sprites> g_sprites;

/// The numbers in an attribute of a tag, ready to be read; none when there is no such attribute.
std::istringstream Numbers(std::string tag, const std::string& attribute) {
    std::ranges::replace_if(
        tag, [](char c) { return std::string_view("\t\r\n,='\"").find(c) != std::string::npos; }, ' ');
    // The separators are spaces by now, so width="24" reads as " width  24 ". The leading space
    // keeps "stroke-width" from matching "width".
    const size_t start = tag.find(' ' + attribute + ' ');
    return std::istringstream(start == std::string::npos ? "" : tag.substr(start + attribute.size() + 2));
}

/// The size that an SVG gives itself.
std::optional<Vec2> SvgSize(const std::string& svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(start, svg.find('>', start) - start);
    Vec2 corner(0), size(0);
    Numbers(tag, "viewBox") >> corner.x >> corner.y >> size.x >> size.y;
    // A missing attribute gives an empty stream, whose failed read leaves the viewBox size in
    // place; one that does not start with a number stores 0, which isSane rejects.
    Numbers(tag, "width") >> size.x;
    Numbers(tag, "height") >> size.y;
    const auto isSane = [](float side) { return side > 0.001f && side < 100000; };
    return isSane(size.x) && isSane(size.y) ? std::optional(size) : std::nullopt;
}

/// Averages blocks of pixels, weighting colours by their alpha.
Bitmap Shrunk(const Bitmap& source, glm::ivec2 block) {
    // Rounds up, so a partial block at the edge still gets a pixel: 10 pixels in blocks of 4 make
    // 3.
    Bitmap result((source.Width() + block.x - 1) / block.x, (source.Height() + block.y - 1) / block.y);
    Pixel* out = result.Data();
    for (int top = 0; top < source.Height(); top += block.y) {
        for (int left = 0; left < source.Width(); left += block.x, ++out) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int y = top; y < std::min(top + block.y, source.Height()); ++y) {
                for (int x = left; x < std::min(left + block.x, source.Width()); ++x) {
                    const Pixel pixel = source.Data()[y * source.Width() + x];
                    r += pixel.r * pixel.a;
                    g += pixel.g * pixel.a;
                    b += pixel.b * pixel.a;
                    a += pixel.a;
                }
            }
            // Alpha is divided by the full block even at the edges, where the missing pixels count
            // as transparent: an opaque column in a block two wide gives 127. Blocks without alpha
            // are skipped, which also avoids dividing by zero.
            if (a > 0) *out = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / (block.x * block.y))};
        }
    }
    return result;
}

}  // namespace

class Sprite::Svg {
public:
    Svg(std::string text, Vec2 size) : m_text(std::move(text)), m_shape(size / std::max(size.x, size.y)) {}

    const TextureRegion& RegionFor(Vec2 pixels) {
        // The longer side's length that would satisfy each axis. Art of shape (1, 0.5) drawn at
        // 100 x 100 wants 100 and 200, so the step is 256. Across, the surplus of 2.56 grows the
        // block to 3; down, 1.28 leaves it at 1.
        const Vec2 wanted = glm::max(pixels, 1.0f) / m_shape;
        const float needed = std::max(wanted.x, wanted.y) - 0.01f;
        // The search stops before the last step, so a larger request falls back to 1536 instead of
        // dereferencing the end.
        const int length = *std::find_if(std::begin(kRasterSteps), std::end(kRasterSteps) - 1,
                                         [&](int step) { return static_cast<float>(step) >= needed; });
        // The rasteriser keeps the shape, so for a sprite drawn squashed its result is thinned out along one axis.
        glm::ivec2 block(1);
        for (int axis = 0; axis < 2; ++axis) {
            const float surplus = static_cast<float>(length) / wanted[axis];
            while (surplus > 1.51f && surplus > static_cast<float>(block[axis])) block[axis] += (block[axis] + 3) / 4;
        }

        auto raster = std::ranges::find_if(m_rasters, [&](auto& r) { return r.length == length && r.block == block; });
        if (raster == m_rasters.end()) raster = m_rasters.insert(raster, {length, block, {}});
        if (!raster->entry.IsPresent()) raster->entry = Rasterise(length, block);
        return raster->entry.region;
    }

private:
    struct Raster {
        int length;
        glm::ivec2 block;
        AtlasEntry entry;
    };

    AtlasEntry Rasterise(int length, glm::ivec2 block) const {
        // The stream reads m_text in place, and the loader does not close it, hence the close
        // after loading.
        SDL_RWops* stream = SDL_RWFromConstMem(m_text.data(), static_cast<int>(m_text.size()));
        Bitmap bitmap = Bitmap::FromSurface(IMG_LoadSizedSVG_RW(stream, length, length));
        SDL_RWclose(stream);
        if (block != glm::ivec2(1)) bitmap = Shrunk(bitmap, block);
        AtlasEntry entry = Atlas::Shared().Add(bitmap);

        // The art rarely ends on a whole texel.
        const Vec2 texels =
            glm::min(m_shape * static_cast<float>(length) / Vec2(block), Vec2(bitmap.Width(), bitmap.Height()));
        // Art 256 texels wide in blocks of 3 covers 85.33 of the bitmap's 86 texels. Ending the
        // region there keeps the partly empty last column from showing as a margin.
        entry.region.bottomRight = entry.region.topLeft + texels / Vec2(entry.region.texture->Size());
        return entry;
    }

    std::string m_text;
    Vec2 m_shape;  ///< Its sides as shares of the longer one.
    std::vector<Raster> m_rasters;
};

/// Line art in the atlas, at each of the sizes at which it has been drawn.
class Sprite::Tracings {
public:
    explicit Tracings(LineArt art) : m_art(std::move(art)) {}

    const TextureRegion& RegionFor(Vec2 pixels, float viewHeight) {
        const float lineWidth = std::max(viewHeight * kLineShare, kThinnestLine);
        const int x = StepOf(pixels.x), y = StepOf(pixels.y), line = StepOf(lineWidth);
        // Steps run from 0 to 48, since lengths are held between 1 and 4096, so each fits its 8
        // bits of the key. Raising kMaxPixels or kStepsPerDoubling must keep them below 256.
        AtlasEntry& entry = m_entries[x | y << 8 | line << 16];
        if (!entry.IsPresent()) {
            const Vec2 size(LengthOf(x), LengthOf(y));
            // Uses the exact line width of the first request, which later ones in the same step
            // then share; widths from about 3.67 to 4.36 are all step 8.
            entry = Atlas::Shared().Add(m_art.Trace(glm::min(glm::round(size), kMaxTexels), size, lineWidth));
        }
        return entry.region;
    }

private:
    /// An outline's width as a share of the view's height, and in pixels where the view is as small as a thumbnail.
    static constexpr float kLineShare = 1 / 260.0f, kThinnestLine = 1.2f;
    /// A tracing is stretched by at most 9 %, unless it is far larger than the screen.
    static constexpr float kStepsPerDoubling = 4, kMaxTexels = 1024, kMaxPixels = 4096;

    static int StepOf(float length) {
        // 100 pixels give log2 6.64, times 4 is 26.6, so step 27, which LengthOf turns back into
        // about 107.6.
        return static_cast<int>(
            std::lrint(std::log2(length > 1 ? std::min(length, kMaxPixels) : 1) * kStepsPerDoubling));
    }
    static float LengthOf(int step) { return std::exp2(static_cast<float>(step) / kStepsPerDoubling); }

    LineArt m_art;
    std::unordered_map<int, AtlasEntry> m_entries;
};

Sprite::Sprite(Vec2 size, Vec2 pivot) : m_bounds{-pivot * size, (1.0f - pivot) * size} {}

// Defined here because the unique_ptr members need Svg and Tracings to be complete types when they
// are destroyed.
Sprite::~Sprite() = default;

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, Vec2 size, Vec2 pivot) {
    const std::optional<Vec2> ownSize = SvgSize(svg);
    if (!ownSize) return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite(size, pivot));
    // The SVG's own size only supplies its proportions; the sprite's bounds come from the size
    // argument.
    sprite->m_svg = std::make_unique<Svg>(std::move(svg), *ownSize);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromLineArt(LineArt art) {
    const Rect bounds = art.Bounds();
    // Written as a negation so that NaN is refused too. The sizes are divisors in the pivot below.
    if (!(bounds.Size().x > 0.001f && bounds.Size().y > 0.001f)) return nullptr;
    // This pivot makes the constructor restore the art's own bounds: a minimum of -1 and a width
    // of 4 give 0.25, hence -1 to 3 again.
    std::shared_ptr<Sprite> sprite(new Sprite(bounds.Size(), -bounds.min / bounds.Size()));
    sprite->m_tracings = std::make_unique<Tracings>(std::move(art));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap, float pixelsPerUnit, Vec2 pivot) {
    return FromTexture(std::make_shared<Texture>(std::move(bitmap)), pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    std::shared_ptr<Sprite> sprite(new Sprite(Vec2(texture->Size()) / pixelsPerUnit, pivot));
    sprite->m_texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::White() {
    if (!g_sprites->white) g_sprites->white.reset(new Sprite(Vec2(1), Vec2(0.5f)));
    return g_sprites->white;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& relativePath) {
    const auto [entry, isNew] = g_sprites->loaded.try_emplace(relativePath);
    std::shared_ptr<Sprite>& sprite = entry->second;
    if (isNew) {
        sprite = Decode(ReadFile(Paths::Assets() / relativePath).value_or(""));
        if (sprite)
            sprite->name = std::filesystem::path(relativePath).stem();
        else
            Log::Error("Cannot read the sprite {}", relativePath);
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string bytes) {
    if (std::optional<Bitmap> bitmap = Bitmap::DecodePng(bytes)) return FromBitmap(std::move(*bitmap));
    const std::optional<Vec2> size = SvgSize(bytes);
    // The size must be read before the text is moved away. An SVG of 24 x 48 becomes 0.24 x 0.48
    // units.
    return size ? FromSvg(std::move(bytes), *size / kPixelsPerUnit) : nullptr;
}

TextureRegion Sprite::RegionFor(Vec2 pixels, float viewHeight) const {
    if (m_tracings) return m_tracings->RegionFor(pixels, viewHeight);
    return m_svg ? m_svg->RegionFor(pixels) : TextureRegion{.texture = m_texture.get()};
}

}  // namespace engine
