#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite with its pivot on the object. The object's half turns and negative scales mirror it.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = {}, Color color = {})
        : sprite(std::move(sprite)), color(color) {}

    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's colours.
    Color color;

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
};

}  // namespace engine
