#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/physics/box2d_support.h"
#include "engine/physics/collision_tracker.h"
#include "engine/physics/effectors.h"
#include "engine/physics/joint.h"
#include "engine/physics/overlap_tracker.h"

namespace engine {

/// The Box2D world and its upkeep; private to this folder. The components hold the truth and only queue themselves
/// when they change. Sync then rebuilds what is queued, once, before a step or a query.
class Simulation final : private b2DestructionListener {
public:
    static Simulation& Get();

    Simulation();

    b2World& World() { return m_world; }
    /// Where a trigger that no body carries stands. It is never stepped: Box2D would pair such a trigger with every
    /// fixture that moves near it, in every step, though it collides with nothing. Only queries look there.
    b2World& StandingTriggers() { return m_standingTriggers; }
    OverlapTracker& Overlaps() { return m_overlaps; }
    /// Never the same twice, and never 0.
    uint64_t NextSerial() { return ++m_lastSerial; }

    void Queue(RigidBody& body);
    void Queue(Collider& collider);
    void QueueMove(RigidBody& body, Vec2 position) { m_moves.emplace_back(&body, position); }
    void Add(Joint& joint);
    void Add(ForceZone& zone);
    void InvalidateJoints() { m_jointsStale = true; }
    void InvalidateListeners() { m_listenersStale = true; }

    /// For a dynamic body that the pose a step gave a body above it has carried along: has it put back where the step
    /// left it.
    void QueueRewrite(RigidBody& body) { m_rewrites.push_back(&body); }

    void Sync();
    void Advance(Duration time);
    /// The live colliders that overlap a shape of the world, oldest first.
    std::vector<Ref<Collider>> CollidersOver(const Shape& shape, LayerMask layers);

private:
    void Step();
    void SyncJoints();
    void SyncListeners();
    void ApplyZone(const ForceZone& zone);
    void WriteBack();
    /// The last resort when the solver has diverged: the body's step is undone.
    void Recover(b2Body& body);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    CollisionTracker m_collisions;
    OverlapTracker m_overlaps;
    b2World m_world, m_standingTriggers;

    std::vector<Ref<RigidBody>> m_queuedBodies;
    std::vector<Ref<Collider>> m_queuedColliders;
    std::vector<std::pair<Ref<RigidBody>, Vec2>> m_moves;
    std::vector<Ref<Joint>> m_joints;
    std::vector<Ref<ForceZone>> m_zones;
    bool m_jointsStale = false, m_listenersStale = false;

    std::vector<RigidBody*> m_rewrites;
    /// Game time not yet simulated; negative when the simulation is ahead.
    Duration m_lag{};
    uint64_t m_lastSerial = 0;
};

}  // namespace engine
