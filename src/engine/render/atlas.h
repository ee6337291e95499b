#pragma once

// Internal to engine/render.

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A picture's place on a texture, in texture coordinates: 0 to 1 from the top left.
struct TextureRegion {
    const Texture* texture = nullptr;
    Vec2 topLeft{0};
    Vec2 bottomRight{1};
    /// How far around the picture the texture is transparent. Drawing that rim too gives smooth edges.
    Vec2 rim{0};
};

/// A picture in the atlas. Its owner adds it again when the atlas has dropped it.
struct AtlasEntry {
    bool IsPresent() const { return !page.expired(); }

    std::weak_ptr<const Texture> page;
    TextureRegion region;
};

/// Packs rasterised sprites and glyphs into a few large textures, so that most of a frame is one draw call.
class Atlas {
public:
    static constexpr int kPageSide = 2048;
    /// Every page is opaque white around this texture coordinate, so plain shapes never break a batch.
    static constexpr float kWhite = 2.0f / kPageSide;

    static Atlas& Shared();

    AtlasEntry Add(const Bitmap& picture);

    const Texture& FirstPage();
    bool IsPage(const Texture* texture) const;

    /// Call between frames. Once the atlas has outgrown its budget it drops everything, and what is still in use
    /// comes back as it is drawn.
    void Trim();

private:
    struct Shelf {
        std::shared_ptr<Texture> page;
        glm::ivec2 next;  ///< The top left of its free part.
        int height;
    };

    static constexpr size_t kUsualBudget = size_t{4} * kPageSide * kPageSide;

    Shelf& FindShelf(glm::ivec2 size);
    void AddPage();
    std::shared_ptr<Texture> NewTexture(glm::ivec2 size);

    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<std::shared_ptr<Texture>> m_largePictures;
    std::vector<Shelf> m_shelves;
    int m_nextShelfTop = 0;  ///< On the last page.
    size_t m_texels = 0;
    size_t m_budget = kUsualBudget;
    bool m_refilling = false;
};

}  // namespace engine
