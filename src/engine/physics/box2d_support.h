#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <variant>

#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/shape.h"

// What the files of this folder share in talking to Box2D. Nothing outside includes it.

namespace engine {

class Collider;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// Like std::clamp, but what is not a number counts as 0. Box2D aborts on such values, also on those that it works out
/// itself from extreme ones.
inline float Limited(float value, float low, float high) {
    return std::clamp(std::isnan(value) ? 0 : value, low, high);
}
inline float Limited(float value, float limit) { return Limited(value, -limit, limit); }
inline Vec2 Limited(Vec2 value, float limit) { return {Limited(value.x, limit), Limited(value.y, limit)}; }

/// How far from the origin a body can be put.
inline constexpr float kWorldReach = 1e5f;

/// The map of a turn counter-clockwise.
inline Affine Turning(float degrees) {
    const Vec2 axis = Direction(degrees);
    return {axis, {-axis.y, axis.x}};
}

/// -1 where the rotation mirrors, so that its angle runs clockwise on the screen.
inline float SenseOf(Rotation rotation) { return rotation.halfTurnX != rotation.halfTurnY ? -1 : 1; }

/// How far the object is turned in the world, counter-clockwise, mirrors aside.
inline float VisibleAngle(const Object& object) {
    const Rotation rotation = object.WorldRotation();
    return SenseOf(rotation) * rotation.angle;
}

/// The component behind one of Box2D's things, which keep it as an integer.
template <class T, class Thing>
T* ComponentOf(Thing& thing) {
    return std::bit_cast<T*>(thing.GetUserData().pointer);
}

inline Collider& ColliderOf(b2Fixture& fixture) { return *ComponentOf<Collider>(fixture); }

/// A shape as Box2D takes it.
class Box2DShape {
public:
    /// A solid polygon needs Box2D's thin skin around it; any other is exact without.
    Box2DShape(const Shape& shape, bool solid);

    const b2Shape& operator*() const {
        return *std::visit([](const b2Shape& shape) { return &shape; }, m_shape);
    }

private:
    std::variant<b2CircleShape, b2PolygonShape> m_shape;
};

/// Calls `visit` with each fixture that may lie in the box. It must not change the world.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, Visit&& visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, box);
}

/// The worlds that queries search: the simulated one, and that of the triggers that no body carries.
std::array<const b2World*, 2> QueriedWorlds();

/// Calls `visit` with each fixture in either world that `wanted` accepts and that overlaps the shape.
template <class Wanted, class Visit>
void ForEachFixtureOver(const b2Shape& shape, const b2Transform& pose, Wanted&& wanted, Visit&& visit) {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    for (const b2World* world : QueriedWorlds())
        ForEachFixtureNear(*world, box, [&](b2Fixture& fixture) {
            if (b2TestOverlap(box, fixture.GetAABB(0)) && wanted(fixture) &&
                b2TestOverlap(&shape, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform()))
                visit(fixture);
        });
}

}  // namespace engine
