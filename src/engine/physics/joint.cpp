/*
 * Keeps each joint component's Box2D joint in line with its settings and its two bodies. A changed
 * setting removes the simulated joint and notifies the simulation; Sync then has the kind's Build
 * make a new one, once both bodies exist. Sync also remakes a joint whose bodies have new
 * revisions, since anchors are worked out from a body's frame and centre of mass. The bodies must
 * therefore be brought up to date before their joints.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// From a body's centre to an anchor, in radii of gyration. Beyond it rounding makes the solver diverge.
constexpr float kMaxLever = 300;
constexpr float kMaxFrequency = 1e3f, kMaxDampingRatio = 1e3f;
/// In one step; many times the greatest speed there is.
constexpr float kMaxSpeedChange = 1e3f;

/// A definition of one kind with what all kinds share.
template <class Definition>
Definition Extended(const b2JointDef& common) {
    Definition definition;
    // The copy below overwrites the whole base, type included, so the type set by the constructor
    // is kept aside and put back.
    const b2JointType type = definition.type;
    static_cast<b2JointDef&>(definition) = common;
    definition.type = type;
    return definition;
}

}  // namespace

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    m_connected = body;
    Invalidate();
}

void Joint::SetAnchor(Vec2 anchor) {
    m_anchor = anchor;
    Invalidate();
}

void Joint::SetBodiesCollide(bool collide) {
    m_bodiesCollide = collide;
    Invalidate();
}

void Joint::OnEnable() { Simulation::Get().Add(*this); }

void Joint::OnDisable() { Remove(); }

void Joint::Invalidate() {
    Remove();
    Simulation::Get().InvalidateJoints();
}

// Brings the point into the body's frame, then draws it towards the centre of mass if it lies too
// far out: with a gyration radius of 0.5 the limit is 150, so an anchor 200 away ends up 150 away
// in the same direction. A kinematic body returns first, as no gyration radius is worked out for
// it.
Vec2 Joint::InBodySpace(const RigidBody& body, Vec2 point) {
    const Vec2 anchor = Limited(body.m_state->frame.Vector(point), kWorldReach);
    if (body.IsKinematic()) return anchor;
    const Vec2 center = FromBox2D(body.m_state->body->GetLocalCenter());
    const float lever = glm::distance(anchor, center), limit = kMaxLever * body.m_state->gyrationRadius;
    return lever <= limit ? anchor : center + (anchor - center) * (limit / lever);
}

void Joint::Sync() {
    const Ref<RigidBody> own = object()->Get<RigidBody>();
    const auto exists = [](const Ref<RigidBody>& body) { return body && body->m_state->body; };
    if (!IsLive() || IsDoomed() || !exists(own) || !exists(m_connected) || own == m_connected) return Remove();

    const std::pair revisions{own->m_state->revision, m_connected->m_state->revision};
    // A body gets a new revision when its mass or type is synced anew, so equal ones mean that the
    // anchors still fit.
    if (m_state->joint && m_state->revisions == revisions) return;
    Remove();

    b2JointDef common;
    common.bodyA = own->m_state->body;
    common.bodyB = m_connected->m_state->body;
    common.collideConnected = m_bodiesCollide;
    common.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_state->joint = Build(common, InBodySpace(*own, m_anchor));
    m_state->revisions = revisions;
    // Box2D does not wake bodies for a new joint; sleeping ones would ignore it.
    common.bodyA->SetAwake(true);
    common.bodyB->SetAwake(true);
}

void Joint::Remove() {
    if (m_state->joint) Simulation::Get().World().DestroyJoint(std::exchange(m_state->joint, nullptr));
}

bool Joint::IsRunningAway() const {
    b2Joint* joint = m_state->joint;
    if (!joint) return false;
    const float mass = std::max(joint->GetBodyA()->GetMass(), joint->GetBodyB()->GetMass());
    // With an inverse time step of 1 the reaction force is the last impulse itself. If the heavier
    // body has mass 2, more than 2000 counts as running away.
    return joint->GetReactionForce(1).Length() > mass * kMaxSpeedChange;
}

b2Joint* HingeJoint::Build(const b2JointDef& common, Vec2 anchor) {
    const Affine& connected = ConnectedBody()->object()->WorldMatrix();
    // Worked out once: a joint made anew later returns to the same pin, not to where the bodies
    // have drifted.
    if (!m_pin) m_pin = connected.Inverse().Vector(WorldAnchor() - connected.origin);

    auto definition = Extended<b2RevoluteJointDef>(common);
    definition.localAnchorA = ToBox2D(anchor);
    definition.localAnchorB = ToBox2D(InBodySpace(*ConnectedBody(), *m_pin));
    return Simulation::Get().World().CreateJoint(&definition);
}

void SpringJoint::SetConnectedAnchor(Vec2 anchor) {
    m_connectedAnchor = anchor;
    Invalidate();
}

float SpringJoint::Distance() const {
    if (m_distance || !ConnectedBody()) return m_distance.value_or(0);
    const Vec2 other = ConnectedBody()->object()->WorldMatrix().Point(m_connectedAnchor);
    return Limited(glm::distance(WorldAnchor(), other), 0, kWorldReach);
}

void SpringJoint::SetDistance(float distance) {
    m_distance = Limited(distance, 0, kWorldReach);
    Invalidate();
}

void SpringJoint::SetFrequency(float frequency) {
    m_frequency = Limited(frequency, 0, kMaxFrequency);
    Invalidate();
}

void SpringJoint::SetDampingRatio(float ratio) {
    m_dampingRatio = Limited(ratio, 0, kMaxDampingRatio);
    Invalidate();
}

b2Joint* SpringJoint::Build(const b2JointDef& common, Vec2 anchor) {
    // Fixes an unset rest distance at the first build: anchors 3 apart then keep 3, even if the
    // joint is remade while stretched to 5.
    m_distance = Distance();

    auto definition = Extended<b2DistanceJointDef>(common);
    definition.localAnchorA = ToBox2D(anchor);
    definition.localAnchorB = ToBox2D(InBodySpace(*ConnectedBody(), m_connectedAnchor));
    definition.length = *m_distance;
    // The default overflows, which leaves two kinematic bodies with positions that are no numbers.
    definition.maxLength = 100 * kWorldReach;
    // Box2D divides by the stiffness, which a slower spring than this would make too small.
    if (m_frequency < 1e-3f)
        definition.minLength = definition.maxLength = *m_distance;
    else
        b2LinearStiffness(definition.stiffness, definition.damping, m_frequency, m_dampingRatio, common.bodyA,
                          common.bodyB);
    return Simulation::Get().World().CreateJoint(&definition);
}

}  // namespace engine
