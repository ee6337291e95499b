#include "engine/physics/box2d_support.h"

namespace engine {

Box2DShape::Box2DShape(const Shape& shape, bool solid) {
    if (shape.IsDisc()) {
        b2CircleShape& circle = m_shape.emplace<b2CircleShape>();
        circle.m_p = ToBox2D(shape.Center());
        circle.m_radius = shape.Radius();
        return;
    }

    // Filled in by hand: b2PolygonShape::Set welds corners by its own rule, and aborts if too few are left.
    b2PolygonShape& polygon = m_shape.emplace<b2PolygonShape>();
    const std::span<const Vec2> corners = shape.Corners();
    polygon.m_count = static_cast<int32>(corners.size());
    polygon.m_centroid = ToBox2D(shape.MassAtUnitDensity().center);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        polygon.m_normals[i] = {edge.y, -edge.x};
    }
    if (!solid) polygon.m_radius = 0;
}

}  // namespace engine
