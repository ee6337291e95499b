#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace engine {

class Painter;

/// Something that cameras draw while it is enabled: by rising sorting order, then from the largest depth to the
/// smallest (its object's z unless it has one of its own), then from the oldest to the newest.
class Renderer : public Component, public Listed<Renderer> {
public:
    int sortingOrder = 0;
    /// The z it is sorted by, when that is not its object's: for one that draws in world space.
    std::optional<float> depth;
    /// Multiplies all that it draws; for animations, which leave its own colours alone.
    Color tint;

    /// The upright box around it in the world.
    virtual Rect Bounds() const = 0;

    /// Whether it is enabled and any enabled camera has it in view now.
    bool IsVisible() const;

    /// Called for each camera that sees it, and not at all in frames that are not drawn. The painter starts in world
    /// coordinates. It must not change the scene.
    virtual void Draw(Painter& painter) const = 0;
};

}  // namespace engine
