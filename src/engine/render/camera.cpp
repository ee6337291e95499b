/*
 * Finds the main camera and maps between pixels and the world. All the mappings derive from
 * ScreenToWorldMatrix, so they stay consistent.
 */
#include "engine/render/camera.h"

#include "engine/core/object.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    ForEach([&](Camera& camera) {
        // If several cameras qualify, the first one visited wins.
        if (!main && camera.Enabled() && camera.object()->IsActive() && camera.object()->Tag() == "MainCamera")
            main = &camera;
    });
    return main;
}

void Camera::RenderNow() const { Graphics::DrawIntoTarget(*this); }

Rect Camera::PixelRect() const {
    const Vec2 pixels = target ? target->Size() : Display::Size();
    return {viewport.min * pixels, viewport.max * pixels};
}

Rect Camera::WorldBounds() const { return ScreenToWorldMatrix().Bounds(PixelRect()); }

Affine Camera::WorldToScreenMatrix() const { return ScreenToWorldMatrix().Inverse(); }

Affine Camera::ScreenToWorldMatrix() const {
    const Rect pixels = PixelRect();
    // With size 5 and 720 pixels of height, a pixel is 10 / 720 units. The minimum of 1 prevents
    // division by zero.
    const float unitsPerPixel = 2 * size / std::max(pixels.Size().y, 1.0f);
    const Transform pose{object()->Position(), object()->WorldRotation(), Vec3(unitsPerPixel)};
    // The right-hand factor acts first and puts the viewport's centre at the origin.
    return pose.Matrix() * Affine{.origin = -pixels.Center()};
}

}  // namespace engine
