/*
 * Answers visibility queries by testing world bounds, computed once, against the live cameras
 * whose mask includes the object, until one overlaps.
 */
#include "engine/render/renderer.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace engine {

bool Renderer::IsVisible() const {
    if (!IsLive()) return false;
    const Rect bounds = Bounds();
    bool seen = false;
    Camera::ForEach([&](const Camera& camera) {
        seen = seen || (camera.IsLive() && object()->IsOn(camera.mask) && camera.WorldBounds().Overlaps(bounds));
    });
    return seen;
}

}  // namespace engine
