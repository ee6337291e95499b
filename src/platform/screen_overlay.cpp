#include "platform/screen_overlay.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"

namespace platform {

void ScreenOverlay::OnCreate() { object()->SetLayer("UI"); }

float ScreenOverlay::PixelsPerUnit() { return static_cast<float>(Display::Size().y) / 640; }

Vec2 ScreenOverlay::ScreenSize() { return Vec2(Display::Size()) / PixelsPerUnit(); }

Affine ScreenOverlay::UnitsToWorld() const {
    Affine pixelsToWorld;
    Camera::ForEach([&](const Camera& camera) {
        if (camera.IsLive() && !camera.target && object()->IsOn(camera.mask))
            pixelsToWorld = camera.WorldToScreenMatrix().Inverse();
    });
    return pixelsToWorld * Affine{{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}};
}

Rect ScreenOverlay::Bounds() const { return UnitsToWorld().Bounds({{0, 0}, ScreenSize()}); }

void ScreenOverlay::Draw(Painter& painter) const {
    painter.SetTransform(UnitsToWorld());
    Paint(painter);
}

}  // namespace platform
