#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-3f, kMaxMass = 1e6f;
constexpr float kMaxGravityScale = 1e4f, kMaxSpeed = 1e4f, kMaxForce = 1e9f;
/// In degrees. Beyond it a step's small turns would be lost to rounding.
constexpr float kMaxUnwrappedAngle = 36'000;

/// Equal but for the rounding that turning there and back brings.
bool SameFrame(const Affine& a, const Affine& b) {
    const auto near = [](Vec2 u, Vec2 v) { return glm::distance(u, v) <= 1e-5f * glm::length(u); };
    return near(a.x, b.x) && near(a.y, b.y);
}

/// The parts as one, scaled to an area of 1.
Shape::Mass Combined(const std::vector<Shape::Mass>& parts) {
    if (parts.empty()) return {1, {0, 0}, 1};
    double area = 0, inertia = 0;
    glm::dvec2 center{0};
    for (const Shape::Mass& part : parts) {
        area += part.area;
        center += part.area * part.center;
    }
    center /= area;
    for (const Shape::Mass& part : parts)
        inertia += part.inertia + part.area * glm::dot(part.center - center, part.center - center);
    return {1, center, inertia / area};
}

}  // namespace

Ref<RigidBody> RigidBody::AtOrAbove(Ref<Object> object) {
    // Up the tree by the objects themselves, not by a handle to each: every collider asks this as it is built.
    while (object) {
        const Ref<RigidBody> body = object->GetInParents<RigidBody>();
        if (!body || body->IsLive()) return body;
        object = body->object()->Parent();
    }
    return {};
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_kinematic, kinematic) != kinematic) InvalidateMass();
}

void RigidBody::SetMass(float mass) {
    m_mass = Limited(mass, kMinMass, kMaxMass);
    InvalidateMass();
}

void RigidBody::SetGravityScale(float scale) {
    m_gravityScale = Limited(scale, kMaxGravityScale);
    Queue();
}

void RigidBody::SetVelocity(Vec2 velocity) {
    m_state->velocity = Limited(velocity, kMaxSpeed);
    Queue();
}

void RigidBody::SetAngularVelocity(float degrees) {
    m_state->spin = Limited(glm::radians(degrees), kMaxSpeed);
    Queue();
}

void RigidBody::Push(Vec2 force) {
    if (!IsLive()) return;
    m_state->force = Limited(m_state->force + Limited(force, kMaxForce), kMaxForce);
    Queue();
}

void RigidBody::MoveTo(Vec2 position) { Simulation::Get().QueueMove(*this, Limited(position, kWorldReach)); }

void RigidBody::OnEnable() {
    m_state->poseStale = true;
    InvalidateMass();
    InvalidateColliders();
}

void RigidBody::OnDisable() {
    m_state->force = {0, 0};
    if (m_state->body) Simulation::Get().World().DestroyBody(std::exchange(m_state->body, nullptr));
    // The colliders then belong to the next body up or stand alone; unless they are going away with the object.
    if (object()->IsActive() && !object()->IsDoomed()) InvalidateColliders();
}

void RigidBody::OnMoved(const Object& moved, Mover mover) {
    if (mover == Mover::Simulation) {
        // The step has placed this body itself, or carried it along with one above.
        if (&moved == object().get()) return;
        if (!m_kinematic) return Simulation::Get().QueueRewrite(*this);
    }
    m_state->poseStale = true;
    Queue();
}

void RigidBody::Queue() {
    if (IsLive()) Simulation::Get().Queue(*this);
}

void RigidBody::InvalidateMass() {
    m_state->massStale = true;
    Queue();
}

void RigidBody::InvalidateColliders() {
    for (const Ref<Collider>& collider : object()->GetAllInChildren<Collider>()) collider->Invalidate();
}

void RigidBody::SyncPose() {
    State& state = *m_state;
    if (!std::exchange(state.poseStale, false)) return;

    const Affine& world = object()->WorldMatrix();
    float degrees = Limited(VisibleAngle(*object()), std::numeric_limits<float>::max());
    if (std::abs(degrees) > kMaxUnwrappedAngle) degrees = WrapDegrees(degrees);
    const b2Vec2 position = ToBox2D(Limited(world.origin, kWorldReach));
    const bool isNew = !state.body;
    if (!isNew) {
        state.body->SetTransform(position, glm::radians(degrees));
    } else {
        b2BodyDef definition;
        definition.type = m_kinematic ? b2_kinematicBody : b2_dynamicBody;
        definition.position = position;
        definition.angle = glm::radians(degrees);
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        state.body = Simulation::Get().World().CreateBody(&definition);
    }

    const Affine frame = Turning(-degrees) * Affine{world.x, world.y};
    if (SameFrame(frame, state.frame)) return;
    state.frame = frame;
    state.massStale = true;
    // Whatever takes the body away queues its colliders, so a new one finds them all queued already.
    if (!isNew) InvalidateColliders();
}

void RigidBody::SyncMotion() {
    State& state = *m_state;
    b2Body& body = *state.body;
    if (std::exchange(state.massStale, false)) {
        body.SetType(m_kinematic ? b2_kinematicBody : b2_dynamicBody);
        if (!m_kinematic) SpreadMass();
        state.revision = Simulation::Get().NextSerial();
        Simulation::Get().InvalidateJoints();
    }
    // A kinematic body too: only then does Box2D notice the sleepers it has been put on or taken from.
    body.SetAwake(true);
    body.SetGravityScale(m_gravityScale);
    body.SetLinearVelocity(ToBox2D(state.velocity));
    body.SetAngularVelocity(state.spin);
    body.ApplyForceToCenter(ToBox2D(std::exchange(state.force, {0, 0})), true);
    state.center = FromBox2D(body.GetWorldCenter());
    state.angle = body.GetAngle();
}

void RigidBody::SpreadMass() {
    std::vector<Shape::Mass> parts;
    for (b2Fixture* fixture = m_state->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const Collider::State& collider = *ColliderOf(*fixture).m_state;
        if (fixture->IsSensor() || fixture != collider.fixtures.front()) continue;
        for (const Shape& shape : collider.shapes) parts.push_back(shape.MassAtUnitDensity());
    }
    const auto [area, center, inertia] = Combined(parts);

    // Box2D takes the inertia about the origin and subtracts the centre's share in single precision. It aborts unless
    // something is left.
    const double share = glm::dot(center, center);
    const double own = std::max({inertia, 1e-6 * share, 1e-4});
    const b2MassData data{m_mass, ToBox2D(center), static_cast<float>(m_mass * (own + share))};
    m_state->body->SetMassData(&data);
    m_state->gyrationRadius = static_cast<float>(std::sqrt(own));
}

void RigidBody::FollowStep() {
    State& state = *m_state;
    const b2Body& body = *state.body;
    state.velocity = FromBox2D(body.GetLinearVelocity());
    state.spin = body.GetAngularVelocity();

    // By the centre: Box2D works the position out anew in each step, with fresh rounding.
    const bool shifted =
        std::exchange(state.center, FromBox2D(body.GetWorldCenter())) != FromBox2D(body.GetWorldCenter());
    const bool turned = std::exchange(state.angle, body.GetAngle()) != body.GetAngle();
    if (shifted || turned) WritePose(turned);
}

void RigidBody::Restart() {
    m_state->velocity = {0, 0};
    m_state->spin = 0;
    OnDisable();
    OnEnable();
}

void RigidBody::WritePose(bool turned) {
    if (IsDoomed()) return;
    Object& self = *object();
    Transform local = self.LocalTransform();
    Vec2 position = FromBox2D(m_state->body->GetPosition());
    Transform above;
    if (const Object* parent = self.Parent().get()) {
        const Affine& matrix = parent->WorldMatrix();
        position = matrix.Inverse().Vector(position - matrix.origin);
        above = {Vec3(0), parent->WorldRotation(), parent->WorldScale()};
    }
    local.position = {position, local.position.z};
    if (turned) {
        Rotation world = above.WorldRotationOf(local.rotation);
        world.angle = SenseOf(world) * glm::degrees(m_state->body->GetAngle());
        local.rotation = above.LocalRotationOf(world);
    }
    if (!local.IsFinite()) return;

    self.SetSimulatedTransform(local);
}

}  // namespace engine
