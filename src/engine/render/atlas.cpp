/*
 * Packs pictures into shared pages, row by row on shelves, and gives each large picture its own
 * texture. Add pads a picture, finds room, uploads it and returns the region without the padding.
 * The atlas owns the textures while entries hold weak pointers, so when Trim drops everything the
 * entries expire and their owners add them again.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine {
namespace {

/// One texel is drawn as the rim, and filtering reaches into the second.
constexpr int kPadding = 2;
// The coordinate kWhite is 2 texels in, the middle of this block, so filtering there blends white
// with white.
constexpr int kWhiteSide = 4;
/// Larger pictures get a texture of their own.
constexpr int kMaxSharedArea = 600 * 600;

Global<Atlas> g_atlas;

/// Adds the padding. Transparent texels next to the picture take its colour, or filtering would darken its edges.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(picture.Width() + 2 * kPadding, picture.Height() + 2 * kPadding);
    const int width = padded.Width();
    for (int y = 0; y < picture.Height(); ++y)
        std::copy_n(&picture.At(0, y), picture.Width(), &padded.At(kPadding, y + kPadding));

    Pixel* const end = padded.Data() + ptrdiff_t{width} * padded.Height();
    for (Pixel* pixel = padded.Data(); pixel != end; ++pixel) {
        if (pixel->a == 0) continue;
        // Coloured neighbours keep alpha 0, so the colour does not spread further. The transparent
        // border keeps all eight offsets inside the bitmap.
        for (const int offset : {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1}) {
            if (pixel[offset].a == 0) pixel[offset] = {pixel->r, pixel->g, pixel->b, 0};
        }
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Shared() { return *g_atlas; }

AtlasEntry Atlas::Add(const Bitmap& picture) {
    const Bitmap padded = Padded(picture);
    const glm::ivec2 size(padded.Width(), padded.Height());
    std::shared_ptr<Texture> texture;
    glm::ivec2 corner(0);
    // Shelves begin below the white block, so a padded side may be at most 2044.
    if (size.x * size.y > kMaxSharedArea || std::max(size.x, size.y) > kPageSide - kWhiteSide) {
        texture = m_largePictures.emplace_back(NewTexture(size));
    } else {
        Shelf& shelf = FindShelf(size);
        texture = shelf.page;
        corner = shelf.next;
        shelf.next.x += size.x;
    }
    texture->Write(corner, padded);
    const Vec2 texel = 1.0f / Vec2(texture->Size());
    // A 20 by 10 picture is padded to 24 by 14. With its corner at (0, 4), the region runs from
    // texel (2, 6) to (22, 16).
    return {texture, {texture.get(), Vec2(corner + kPadding) * texel, Vec2(corner + size - kPadding) * texel, texel}};
}

const Texture& Atlas::FirstPage() {
    if (m_pages.empty()) AddPage();
    return *m_pages.front();
}

bool Atlas::IsPage(const Texture* texture) const {
    return std::ranges::any_of(m_pages, [&](const auto& page) { return page.get() == texture; });
}

void Atlas::Trim() {
    // This is the first call after a drop, so m_texels shows what was needed since. Five pages'
    // worth raises the budget to ten.
    if (m_refilling) {
        // A frame that needs more than the usual budget must not be rasterised anew each time.
        m_budget = std::max(kUsualBudget, 2 * m_texels);
        m_refilling = false;
    } else if (m_texels > m_budget) {
        *this = {};
        m_refilling = true;
    }
}

Atlas::Shelf& Atlas::FindShelf(glm::ivec2 size) {
    // Heights are rounded up to a multiple of 8 so that similar pictures share shelves: 14 becomes
    // 16 and fits shelves 16 to 24 high.
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= kPageSide)
            return shelf;
    }
    if (m_pages.empty() || m_nextShelfTop + height > kPageSide) AddPage();
    m_shelves.push_back({m_pages.back(), {0, m_nextShelfTop}, height});
    m_nextShelfTop += height;
    return m_shelves.back();
}

void Atlas::AddPage() {
    m_pages.push_back(NewTexture({kPageSide, kPageSide}));
    m_pages.back()->Write({0, 0}, Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
    m_nextShelfTop = kWhiteSide;
}

std::shared_ptr<Texture> Atlas::NewTexture(glm::ivec2 size) {
    // Pages count in full, however empty they are.
    m_texels += static_cast<size_t>(size.x * size.y);
    return std::shared_ptr<Texture>(new Texture(size, false));
}

}  // namespace engine
