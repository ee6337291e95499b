/*
 * Draws a line by passing its points to Painter::DrawLine, first for the two layers of its glow
 * and last for the line itself, which so lies on top.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/object.h"

namespace engine {

Rect LineRenderer::Bounds() const {
    if (points.empty()) return Rect::Around(object()->Position(), Vec2(0));
    const Affine toWorld = PointsToWorld();
    Rect bounds = Rect::Around(toWorld.Point(points.front()), Vec2(0));
    for (const Vec2 point : points) bounds = bounds.Including(toWorld.Point(point));
    // Grown after the points are in the world, as width and glow ignore the object's scale.
    return bounds.Grown(style.width / 2 + glow);
}

void LineRenderer::Draw(Painter& painter) const {
    for (const auto [reach, opacity] : {std::pair{1.0f, 0.14f}, {0.3f, 0.5f}}) {
        if (glow <= 0) break;
        LineStyle light = style;
        // A width of 1 with a glow of 2 gives layers 5 and 2.2 wide.
        light.width += 2 * glow * reach;
        light.startColor.a *= opacity;
        light.endColor.a *= opacity;
        painter.DrawLine(points, light, PointsToWorld());
    }
    painter.DrawLine(points, style, PointsToWorld());
}

Affine LineRenderer::PointsToWorld() const { return worldSpace ? Affine() : object()->WorldMatrix(); }

}  // namespace engine
