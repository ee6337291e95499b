#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A white, luminous drawing of a shape. It is traced anew for each size, so its lines keep their width however it is
/// stretched. Line and glow lie inside the outlines: the picture ends exactly where the shape does.
struct LineArt {
    using Line = std::vector<Vec2>;

    /// Closed. The shape is what an odd number of them enclose.
    std::vector<Line> outlines;
    /// Open, thinner and fainter.
    std::vector<Line> details;
    /// The opacity of the inside.
    float fill = 0;
    /// Multiplies the width of the lines.
    float weight = 1;

    /// Around the outlines.
    Rect Bounds() const;

    /// The picture, `texels` large, for being shown `pixels` large with an outline of `lineWidth` pixels.
    Bitmap Trace(glm::ivec2 texels, Vec2 pixels, float lineWidth) const;
};

}  // namespace engine
