#include "engine/render/line_renderer.h"

#include "engine/core/object.h"

namespace engine {

Rect LineRenderer::Bounds() const {
    if (points.empty()) return Rect::Around(object()->Position(), Vec2(0));
    const Affine toWorld = PointsToWorld();
    Rect bounds = Rect::Around(toWorld.Point(points.front()), Vec2(0));
    for (const Vec2 point : points) bounds = bounds.Including(toWorld.Point(point));
    return bounds.Grown(style.width / 2);
}

void LineRenderer::Draw(Painter& painter) const { painter.DrawLine(points, style, PointsToWorld()); }

Affine LineRenderer::PointsToWorld() const { return worldSpace ? Affine() : object()->WorldMatrix(); }

}  // namespace engine
