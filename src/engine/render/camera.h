#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace engine {

class Texture;

/// An orthographic view centred on its object and turned with it. It sees every depth.
class Camera : public Component, public Listed<Camera> {
public:
    /// The enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();

    /// Half the height of the view, in world units.
    float size = 5;
    /// The part of the screen or target that it draws into, from 0 to 1.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask mask = kAllLayers;
    /// A higher one draws later.
    int order = 0;
    /// Fills the viewport first; without one, what was drawn before shows through.
    std::optional<Color> clearColor;
    /// From Texture::CreateTarget; null for the screen.
    std::shared_ptr<Texture> target;

    /// Draws into the target at once, enabled or not; Texture::Read then gives the picture.
    void RenderNow() const;

    /// The viewport in pixels of the screen or target.
    Rect PixelRect() const;
    /// The upright box around what it sees of the world.
    Rect WorldBounds() const;

    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().Point(point); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return ScreenToWorldMatrix().Point(pixel); }

private:
    Affine ScreenToWorldMatrix() const;
};

}  // namespace engine
