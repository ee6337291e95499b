/*
 * Works out where force zones push, as a unit vector or zero, and which contacts a one-way
 * platform stops.
 */
#include "engine/physics/effectors.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

Vec2 UnitOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec2(0);
}

}  // namespace

void ForceZone::OnEnable() { Simulation::Get().Add(*this); }

Vec2 AreaForce::DirectionAt(Vec2) const {
    const float turn = VisibleAngle(*object());
    if (!std::isfinite(angle) || !std::isfinite(turn)) return {0, 0};
    return Turning(turn).Vector(Direction(angle) * glm::sign(Vec2(object()->WorldScale())));
}

Vec2 PointForce::DirectionAt(Vec2 point) const { return UnitOrZero(point - Vec2(object()->Position())); }

// Compares cosines: an arc of 180 gives cos 90° = 0, so normals up to 90° either side of the
// object's y axis count, with 1e-4 allowed for rounding.
bool OneWayPlatform::Stops(Vec2 normal) const {
    return glm::dot(normal, UnitOrZero(object()->WorldMatrix().y)) >=
           Direction(Limited(surfaceArc, 0, 360) / 2).x - 1e-4f;
}

void OneWayPlatform::OnEnable() {
    for (const Ref<Collider>& collider : object()->GetAll<Collider>()) collider->Invalidate();
}

}  // namespace engine
