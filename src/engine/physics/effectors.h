#pragma once

#include "engine/core/object.h"

namespace engine {

/// Pushes each dynamic body that overlaps a trigger on its object, once a step, at the body's centre of mass.
class ForceZone : public Component {
public:
    /// The force, whatever the body's mass, size or distance.
    float magnitude = 0;

    void OnEnable() override;

private:
    friend class Simulation;

    /// The unit vector of the push on a body at that world point, or zero.
    virtual Vec2 DirectionAt(Vec2 point) const = 0;

    Transient<bool> m_listed;
};

/// Pushes one way.
class AreaForce final : public ForceZone {
public:
    /// Degrees counter-clockwise. It turns with the object and flips with a negative scale, but not with half turns.
    float angle = 0;

private:
    Vec2 DirectionAt(Vec2 point) const override;
};

/// Pushes away from its object's position; a negative magnitude pulls.
class PointForce final : public ForceZone {
private:
    Vec2 DirectionAt(Vec2 point) const override;
};

/// Makes the solid colliders on its object stop only what comes from the object's upper side. Anything else passes
/// right through, unreported.
class OneWayPlatform final : public Component {
public:
    /// The width of the solid side, in degrees around the object's y axis.
    float surfaceArc = 180;

    /// Whether it stops a collider that touches it where its surface faces `normal`, a unit vector in the world.
    bool Stops(Vec2 normal) const;

    void OnEnable() override;
};

}  // namespace engine
