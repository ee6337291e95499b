#pragma once

#include "engine/core/object.h"

class b2Body;

namespace engine {

/// Makes its object, with the colliders on and below it, one moving thing. Moving the object puts the body there, and
/// each step in which the body moves sets the object's x, y and angle. A new body is dynamic, with mass 1; a copy
/// starts at rest. Values that cannot be simulated are taken as the nearest that can.
class RigidBody final : public Component {
public:
    /// The live body on the object or its nearest ancestor that has one. A destroyed body stops counting at once.
    static Ref<RigidBody> AtOrAbove(Ref<Object> object);

    /// A kinematic body feels no force and no collision, and moves only by its velocity.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);
    /// The whole body's, spread evenly over its solid colliders.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);

    /// Of the centre of mass, in units a second.
    Vec2 Velocity() const { return m_state->velocity; }
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return glm::degrees(m_state->spin); }
    void SetAngularVelocity(float degrees);

    /// Acts on the centre of mass during the next step.
    void Push(Vec2 force);
    /// The next step starts with the body at that world position; nothing on the way is touched.
    void MoveTo(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const Object& moved, Mover mover) override;

private:
    friend class Collider;
    friend class Joint;
    friend class Simulation;

    struct State {
        b2Body* body = nullptr;
        /// From the object's space to the body's, which has no scale and no mirror.
        Affine frame;
        /// Where the body was when it and the object last agreed. Angles are in radians here.
        Vec2 center{0};
        float angle = 0;
        Vec2 velocity{0}, force{0};
        float spin = 0;
        float gyrationRadius = 1;
        /// Changes with whatever a joint is built from.
        uint64_t revision = 0;
        bool queued = false, poseStale = true, massStale = true;
    };

    void Queue();
    void InvalidateMass();
    void InvalidateColliders();
    /// The two halves of bringing the simulated body up to date, before and after its colliders.
    void SyncPose();
    void SyncMotion();
    void SpreadMass();
    /// Takes over the result of a step.
    void FollowStep();
    void WritePose(bool turned);
    /// Has the simulated body made anew, at rest, where the object is.
    void Restart();

    bool m_kinematic = false;
    float m_mass = 1, m_gravityScale = 1;
    Transient<State> m_state;
};

}  // namespace engine
