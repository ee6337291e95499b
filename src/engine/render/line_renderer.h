#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a line through points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    /// Whether the points are in the world rather than in the object's own space.
    bool worldSpace = false;
    LineStyle style;
    /// How far a faint light reaches on either side, which keeps even a hairline in sight.
    float glow = 0;

    void SetColor(Color color) { style.startColor = style.endColor = color; }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    Affine PointsToWorld() const;
};

}  // namespace engine
