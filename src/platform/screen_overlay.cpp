/*
 * Lets a subclass paint in fixed units whatever the resolution or camera. Units are scaled to
 * pixels, then taken to the world through the inverse of the UI camera's matrix; without such a
 * camera they stay pixels.
 */
#include "platform/screen_overlay.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"

namespace platform {
namespace {

constexpr char kLayer[] = "UI";

const Camera* UiCamera() {
    const Camera* found = nullptr;
    Camera::ForEach([&](const Camera& camera) {
        // The search does not stop at a match, so the last fitting camera wins.
        if (camera.IsLive() && !camera.target && camera.mask & MaskOf(kLayer)) found = &camera;
    });
    return found;
}

}  // namespace

void ScreenOverlay::OnCreate() { object()->SetLayer(kLayer); }

Rect ScreenOverlay::Picture() { return UiCamera() ? UiCamera()->PixelRect() : Rect{{0, 0}, Display::Size()}; }

// At 1280 pixels high this is 2, and a width of 1920 becomes 960 units.
float ScreenOverlay::PixelsPerUnit() { return Picture().Size().y / 640; }

Vec2 ScreenOverlay::ScreenSize() { return Picture().Size() / PixelsPerUnit(); }

Affine ScreenOverlay::UnitsToWorld() {
    const Affine unitsToPixels{{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}, Picture().min};
    return UiCamera() ? UiCamera()->WorldToScreenMatrix().Inverse() * unitsToPixels : unitsToPixels;
}

Rect ScreenOverlay::Bounds() const { return UnitsToWorld().Bounds({{0, 0}, ScreenSize()}); }

void ScreenOverlay::Draw(Painter& painter) const {
    painter.SetTransform(UnitsToWorld());
    Paint(painter);
}

}  // namespace platform
