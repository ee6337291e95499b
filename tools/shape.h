#pragma once

#include <optional>

#include "engine/io/bundle/fields.h"
#include "geometry.h"

namespace content {

/// The "shape" table of a source: the one outline from which a part gets its picture, its icon and its collider.
struct Shape {
    explicit Shape(const engine::Fields& fields);

    /// The collider, as a component of a bundled template.
    engine::Json Collider() const;
    Shape Mapped(const engine::Affine& map) const;

    /// Counter-clockwise.
    Points outline;
    /// Clockwise; empty for a solid shape.
    Points hole;
    /// Lines that are only drawn.
    std::vector<Points> details;
    /// Those of the icon, which may have more.
    std::vector<Points> iconDetails;
    /// Set when the outline is a plain disc or box, for which there are exact colliders.
    std::optional<float> radius;
    std::optional<Vec2> size;

    engine::Color color;
    float fill, weight;
    bool trigger, hidden;
};

/// As JSON, to four decimals.
engine::Json ToJson(Vec2 point);

}  // namespace content
