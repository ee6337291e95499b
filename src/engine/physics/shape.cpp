/*
 * Builds discs and convex polygons the solver can handle, and measures them. A polygon's corners
 * are mapped, put in counter-clockwise order and thinned, and the shape is refused if too little
 * is left. Mass and nearest-point code relies on that order and on neighbouring corners staying
 * apart.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <numbers>

#include "engine/physics/outline.h"

namespace engine {
namespace {

/// Well below a pixel, and below the overlap that the solver tolerates anyway.
constexpr float kMinSize = 0.002f;
constexpr float kMaxReach = 1e5f;

/// False for what is not a number, too.
bool InReach(Vec2 point) { return std::abs(point.x) <= kMaxReach && std::abs(point.y) <= kMaxReach; }

Vec2 NearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    // Edges of a finished polygon are at least kMinSize long, so the divisor is above zero.
    return from + edge * std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
}

}  // namespace

std::optional<Shape> Shape::Disc(Vec2 center, float radius) {
    // The radius test is negated as a whole so that NaN, which fails both comparisons, is refused.
    if (!InReach(center) || !(radius >= kMinSize && radius <= kMaxReach)) return std::nullopt;
    Shape disc;
    disc.m_corners[0] = center;
    disc.m_radius = radius;
    return disc;
}

std::optional<Shape> Shape::Polygon(std::span<const Vec2> outline, const Affine& map) {
    Shape polygon;
    auto& corners = polygon.m_corners;
    double area = 0;
    for (const Vec2 corner : outline) {
        const size_t i = polygon.m_count++;
        // A ninth corner makes at() throw std::out_of_range instead of writing past the array.
        corners.at(i) = map.Point(corner);
        if (!InReach(corners[i])) return std::nullopt;
        if (i >= 2) area += Turn(corners[0], corners[i - 1], corners[i]);
    }
    // A clockwise outline or a mirroring map gives a negative area.
    if (area < 0) std::reverse(corners.begin(), corners.begin() + polygon.m_count);
    polygon.DropNeedlessCorners();
    if (polygon.m_count < 3) return std::nullopt;

    // A strip 1 long and 0.0005 wide has a breadth of about 0.0005, which is below 0.001, so it is
    // refused.
    const double breadth = polygon.MassAtUnitDensity().area / glm::length(polygon.Bounds().Size());
    return breadth >= kMinSize / 2 ? std::optional(polygon) : std::nullopt;
}

std::optional<Shape> Shape::Box(const Rect& box, const Affine& map) {
    return Polygon(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, map);
}

void Shape::DropNeedlessCorners() {
    for (size_t i = 0; m_count >= 3 && i < m_count;) {
        const Vec2 before = m_corners[(i + m_count - 1) % m_count], after = m_corners[(i + 1) % m_count];
        if (glm::distance(before, m_corners[i]) >= kMinSize && Turn(before, m_corners[i], after) > 0) {
            ++i;
            continue;
        }
        std::shift_left(m_corners.begin() + i, m_corners.begin() + m_count--, 1);
        // The neighbours of a removed corner now have a new neighbour themselves, so corners that
        // passed before are tested again.
        i = 0;
    }
}

Rect Shape::Bounds() const {
    Rect bounds{m_corners[0], m_corners[0]};
    for (const Vec2 corner : Corners()) bounds = bounds.Including(corner);
    return bounds.Grown(m_radius);
}

Shape::Mass Shape::MassAtUnitDensity() const {
    const glm::dvec2 first = m_corners[0];
    if (IsDisc()) {
        const double area = std::numbers::pi * m_radius * m_radius;
        return {area, first, area * m_radius * m_radius / 2};
    }

    // A fan of triangles, measured from the first corner.
    double area = 0, inertia = 0;
    glm::dvec2 moment{0};
    for (size_t i = 2; i < m_count; ++i) {
        const glm::dvec2 a = glm::dvec2(m_corners[i - 1]) - first, b = glm::dvec2(m_corners[i]) - first;
        const double part = Turn({0, 0}, a, b) / 2;
        area += part;
        moment += part * (a + b) / 3.0;
        inertia += part * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
    }
    const glm::dvec2 center = moment / area;
    // Moves the inertia from the first corner to the centre of mass. A unit square has 2/3 about
    // its corner, less 1 * 0.5, which leaves 1/6.
    return {area, first + center, inertia - area * glm::dot(center, center)};
}

Vec2 Shape::NearestPoint(Vec2 point) const {
    if (IsDisc()) {
        const float distance = glm::distance(point, Center());
        return distance <= m_radius ? point : Center() + (point - Center()) * (m_radius / distance);
    }

    std::optional<Vec2> nearest;
    for (size_t i = 0; i < m_count; ++i) {
        const Vec2 from = m_corners[i], to = m_corners[(i + 1) % m_count];
        // The point is on the inner side of this edge. If that holds for every edge, nearest stays
        // empty and the point itself is returned.
        if (Turn(from, to, point) >= 0) continue;
        const Vec2 onEdge = NearestOnEdge(from, to, point);
        if (!nearest || glm::distance(onEdge, point) < glm::distance(*nearest, point)) nearest = onEdge;
    }
    return nearest.value_or(point);
}

}  // namespace engine
