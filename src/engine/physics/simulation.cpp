/*
 * Runs the Box2D worlds in fixed steps and keeps them in line with the components. Changed
 * components wait in queues until Sync rebuilds them, before a step or a query. A step applies
 * pending moves, syncs bodies, joints and listeners, adds zone forces, runs the solver and writes
 * the poses back to the objects. Contacts and overlaps are reported last, because their handlers
 * may change the components again.
 */
#include "engine/physics/simulation.h"

#include "engine/core/global.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kStepSeconds = 1.f / 60;
constexpr int kMaxStepsPerFrame = 3;
constexpr float kMaxZoneForce = 1e9f;

Global<Simulation> g_simulation;

// Null for a body that no RigidBody owns; such a body stands for a collider alone.
RigidBody* OwnerOf(b2Body& body) { return ComponentOf<RigidBody>(body); }

bool HasDiverged(const b2Body& body) {
    const float size = body.GetWorldCenter().LengthSquared() + body.GetLinearVelocity().LengthSquared() +
                       std::abs(body.GetAngle()) + std::abs(body.GetAngularVelocity());
    // Negated so that a NaN in any term counts as diverged too.
    return !(size < 1e18f);
}

}  // namespace

ContactHandler::ContactHandler() { g_simulation->InvalidateListeners(); }

Simulation& Simulation::Get() { return *g_simulation; }

std::array<const b2World*, 2> QueriedWorlds() { return {&g_simulation->World(), &g_simulation->StandingTriggers()}; }

Simulation::Simulation() : m_world(ToBox2D(Physics::kGravity)), m_standingTriggers({0, 0}) {
    // The world keeps plain pointers to m_collisions, which is declared before it and therefore
    // outlives it.
    m_world.SetContactListener(&m_collisions);
    m_world.SetContactFilter(&m_collisions);
    for (b2World* world : {&m_world, &m_standingTriggers}) world->SetDestructionListener(this);
}

// The flag keeps a body in the list once, however often it changes, until Sync clears it.
void Simulation::Queue(RigidBody& body) {
    if (!std::exchange(body.m_state->queued, true)) m_queuedBodies.emplace_back(&body);
}

void Simulation::Queue(Collider& collider) {
    if (!std::exchange(collider.m_state->queued, true)) m_queuedColliders.emplace_back(&collider);
}

void Simulation::Add(Joint& joint) {
    if (!std::exchange(joint.m_state->listed, true)) m_joints.emplace_back(&joint);
    InvalidateJoints();
}

void Simulation::Add(ForceZone& zone) {
    if (!std::exchange(*zone.m_listed, true)) m_zones.emplace_back(&zone);
}

// Runs in three passes: body poses, colliders, then body motion. A body first queued by a
// collider's rebuild is appended in time for the third pass. The loops hold iterators into the
// lists, so SyncPose must not queue a further body, nor Rebuild a further collider.
void Simulation::Sync() {
    // Placing a body queues its colliders, and rebuilding a collider queues its body.
    for (const Ref<RigidBody>& body : m_queuedBodies)
        if (body && body->IsLive()) body->SyncPose();

    for (const Ref<Collider>& collider : m_queuedColliders) {
        if (!collider) continue;
        // Cleared even for a collider that is not live, or it could never be queued again.
        collider->m_state->queued = false;
        if (collider->IsLive()) collider->Rebuild();
    }
    m_queuedColliders.clear();

    for (const Ref<RigidBody>& body : m_queuedBodies) {
        if (!body) continue;
        body->m_state->queued = false;
        if (body->IsLive()) body->SyncMotion();
    }
    m_queuedBodies.clear();
}

void Simulation::SyncJoints() {
    std::erase(m_joints, nullptr);
    // Comes before the stale flag is read, so that a joint invalidated here can still be rebuilt
    // in this call.
    for (const Ref<Joint>& joint : m_joints)
        if (joint->IsRunningAway()) joint->Invalidate();
    if (!std::exchange(m_jointsStale, false)) return;
    for (const Ref<Joint>& joint : m_joints) joint->Sync();
}

void Simulation::SyncListeners() {
    if (!std::exchange(m_listenersStale, false)) return;
    for (b2World* world : {&m_world, &m_standingTriggers})
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                if (Collider& collider = ColliderOf(*fixture); collider.m_state->fixtures.front() == fixture)
                    collider.FindListeners();
}

void Simulation::Advance(Duration time) {
    // A frame of about the right length always gets one step; counting strictly, an uneven clock would give runs of
    // none and two, which shows as stutter.
    m_lag += time;
    // With 1.7 frames due, one step runs and 0.7 stays in the lag. With 1.8 due, two steps run and
    // the lag becomes -0.2.
    const double due = static_cast<double>(m_lag.count()) / kFrameDuration.count();
    const int steps = std::abs(due - 1) < 0.75 ? 1 : std::max(0, static_cast<int>(std::lround(due)));
    // Subtracts the steps beyond kMaxStepsPerFrame as well. After a pause of 10 frames, 3 steps
    // run and the other 7 are dropped rather than caught up later.
    m_lag -= steps * kFrameDuration;
    for (int i = 0; i < std::min(steps, kMaxStepsPerFrame); ++i) Step();
}

void Simulation::Step() {
    // The list is emptied before the loop, so a move queued while objects are being placed waits
    // for the next step. The object's depth is kept.
    for (const auto& [body, position] : std::exchange(m_moves, {}))
        if (body) body->object()->SetPosition({position, body->object()->Position().z});
    Sync();
    // Joints need the bodies, and listeners the fixtures, that Sync has just brought up to date.
    SyncJoints();
    SyncListeners();

    std::erase(m_zones, nullptr);
    for (const Ref<ForceZone>& zone : m_zones)
        if (zone->IsLive() && zone->magnitude != 0) ApplyZone(*zone);
    m_world.Step(kStepSeconds, Physics::kVelocityIterations, Physics::kPositionIterations);
    // Moves nothing, but lets Box2D forget the new fixtures that it keeps in mind for pairing.
    m_standingTriggers.Step(0, 0, 0);
    WriteBack();

    // All is found out before any handler runs and changes the world.
    Sync();
    m_overlaps.Detect();
    m_collisions.Report();
    m_overlaps.Report();
}

void Simulation::ApplyZone(const ForceZone& zone) {
    std::vector<b2Body*> inside;
    for (const Ref<Collider>& collider : zone.object()->GetAll<Collider>()) {
        if (!collider->IsTrigger()) continue;
        // A body is taken once, though several of its fixtures may overlap several of the zone's
        // triggers; otherwise the force would be multiplied.
        const auto wanted = [&](b2Fixture& other) {
            return other.GetBody()->GetType() == b2_dynamicBody &&
                   std::ranges::find(inside, other.GetBody()) == inside.end();
        };
        OverlapTracker::ForEachOverlap(*collider, wanted, [&](b2Fixture& other) { inside.push_back(other.GetBody()); });
    }

    const float magnitude = Limited(zone.magnitude, kMaxZoneForce);
    for (b2Body* body : inside) {
        const Vec2 direction = Limited(zone.DirectionAt(FromBox2D(body->GetWorldCenter())), 1);
        body->ApplyForceToCenter(ToBox2D(direction * magnitude), true);
    }
}

void Simulation::WriteBack() {
    // Recovery waits until the walk is over, since it may replace bodies in the list being walked.
    std::vector<b2Body*> diverged;
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (HasDiverged(*body))
            diverged.push_back(body);
        else if (RigidBody* owner = OwnerOf(*body))
            owner->FollowStep();
    }
    for (b2Body* body : diverged) Recover(*body);

    // By index: putting one back may carry others along.
    for (size_t i = 0; i < m_rewrites.size(); ++i)
        if (m_rewrites[i]->m_state->body) m_rewrites[i]->WritePose(true);
    // These are raw pointers, so none may be kept beyond the step that queued them.
    m_rewrites.clear();
}

void Simulation::Recover(b2Body& body) {
    if (RigidBody* owner = OwnerOf(body))
        owner->Restart();
    else
        ColliderOf(*body.GetFixtureList()).Invalidate();
}

std::vector<Ref<Collider>> Simulation::CollidersOver(const Shape& shape, LayerMask layers) {
    // Makes the query see changes made since the last step.
    Sync();
    std::vector<Collider*> found;
    ForEachFixtureOver(
        *Box2DShape(shape, false), b2Transform({0, 0}, b2Rot(0)),
        [&](b2Fixture& fixture) { return ColliderOf(fixture).object()->IsOn(layers); },
        [&](b2Fixture& fixture) { found.push_back(&ColliderOf(fixture)); });
    // A collider with several fixtures is found several times. Sorting by serial gives the oldest
    // first and also puts duplicates side by side, as std::unique needs.
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->m_state->serial; });
    return {found.begin(), std::unique(found.begin(), found.end())};
}

// Box2D calls these when destroying a body takes its joints and fixtures along; the components
// must then forget their pointers, which would dangle.
void Simulation::SayGoodbye(b2Joint* joint) { ComponentOf<Joint>(*joint)->m_state->joint = nullptr; }

// All the fixtures of the body go together, so the whole list is cleared at the first one.
void Simulation::SayGoodbye(b2Fixture* fixture) { ColliderOf(*fixture).m_state->fixtures.clear(); }

}  // namespace engine
