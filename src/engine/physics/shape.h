#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A disc or a convex polygon that is fit to simulate: neither tiny, flat nor enormous. Colliders are made of these.
class Shape {
public:
    static constexpr size_t kMaxCorners = 8;

    /// What a shape of density 1 weighs, and how that is spread.
    struct Mass {
        double area;
        glm::dvec2 center;
        /// About the centre.
        double inertia;
    };

    /// These give none for what is not fit.
    static std::optional<Shape> Disc(Vec2 center, float radius);
    /// The image of a convex outline of at most kMaxCorners, in either direction.
    static std::optional<Shape> Polygon(std::span<const Vec2> outline, const Affine& map);
    static std::optional<Shape> Box(const Rect& box, const Affine& map);

    bool IsDisc() const { return m_count == 0; }
    /// Of a disc.
    Vec2 Center() const { return m_corners[0]; }
    float Radius() const { return m_radius; }
    /// Of a polygon; counter-clockwise.
    std::span<const Vec2> Corners() const { return {m_corners.data(), m_count}; }

    Rect Bounds() const;
    Mass MassAtUnitDensity() const;
    /// `point` itself if it lies inside.
    Vec2 NearestPoint(Vec2 point) const;

private:
    Shape() = default;
    void DropNeedlessCorners();

    std::array<Vec2, kMaxCorners> m_corners{};
    size_t m_count = 0;
    float m_radius = 0;
};

}  // namespace engine
