#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace engine {

struct Device;

/// An image on the graphics card. It takes room there from its first use on.
class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// A transparent texture for a camera to draw into.
    static std::shared_ptr<Texture> CreateTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return m_size; }

    /// The pixels it was made from or, of a target, what has been drawn into it.
    Bitmap Read() const;

    /// For engine/render alone.
    SDL_Texture* Handle() const;

private:
    friend class Atlas;

    Texture(glm::ivec2 size, bool isTarget);

    /// Replaces the pixels right of and below a corner, which is counted from the top left.
    void Write(glm::ivec2 corner, const Bitmap& pixels) const;

    glm::ivec2 m_size;
    bool m_isTarget = false;
    Bitmap m_bitmap;
    mutable std::weak_ptr<Device> m_device;  ///< A device takes its textures with it when it closes.
    mutable SDL_Texture* m_handle = nullptr;
};

}  // namespace engine
