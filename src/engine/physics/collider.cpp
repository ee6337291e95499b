/*
 * Turns colliders into Box2D fixtures and answers point and bounds queries directly from their
 * shapes. The derived classes supply convex shapes under a given map, and both uses share them. A
 * change only queues a live collider through Invalidate; Rebuild then looks up the body, platform
 * and listeners afresh and makes new fixtures, either on that body or on a static one of the
 * collider's own. The fixtures point back to their collider, which is how contacts and queries
 * find it.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

constexpr float kMaxFriction = 100;
constexpr int kEllipseCorners = 32;

// Index in the upper half, generation in the lower: index 1 with generation 2 gives 0x100000002.
// An entity that takes over an index with a new generation thus has another key.
uint64_t KeyOf(const Entity& entity) { return uint64_t{entity.Id().index} << 32 | entity.Id().generation; }

// Keeps the list sorted and without duplicates; the binary search in Ignores depends on the order.
void AddKey(std::vector<uint64_t>& keys, uint64_t key) {
    if (const auto place = std::ranges::lower_bound(keys, key); place == keys.end() || *place != key)
        keys.insert(place, key);
}

std::vector<Shape> AsList(const std::optional<Shape>& shape) {
    return shape ? std::vector{*shape} : std::vector<Shape>();
}

std::vector<Shape> Polygons(const std::vector<Outline>& pieces, const Affine& map) {
    std::vector<Shape> shapes;
    // A piece that yields no shape is left out, and the others still count.
    for (const Outline& piece : pieces)
        if (const auto shape = Shape::Polygon(piece, map)) shapes.push_back(*shape);
    return shapes;
}

// Made once, on first use, and shared by the circles that their map distorts. The corners lie
// 11.25 degrees apart, so number 8 is at 90 degrees.
const std::vector<Outline>& UnitDiscPieces() {
    static const std::vector<Outline> pieces = [] {
        Outline outline;
        for (int i = 0; i < kEllipseCorners; ++i) outline.push_back(Direction(360.f * i / kEllipseCorners));
        return SplitIntoConvex(outline, Shape::kMaxCorners);
    }();
    return pieces;
}

/// From the space of `object` to that of `ancestor`; more exact than by way of the world.
Affine MapUpTo(const Object& object, const Object& ancestor) {
    // `ancestor` must be the object itself or lie above it, or the recursion would run past the
    // root.
    return &object == &ancestor ? Affine{} : MapUpTo(*object.Parent(), ancestor) * object.LocalTransform().Matrix();
}

/// Box2D lets bodies sleep on when something static appears among them.
void WakeBodiesNear(const b2World& world, const b2Fixture& fixture) {
    ForEachFixtureNear(world, fixture.GetAABB(0), [](b2Fixture& other) {
        if (other.GetBody()->GetType() == b2_dynamicBody) other.GetBody()->SetAwake(true);
    });
}

}  // namespace

void Collider::SetMaterial(const PhysicsMaterial& material) {
    // Limited before it is compared: a friction of 250 is stored as 100, and setting 250 again
    // changes nothing and queues no rebuild.
    Change(m_friction, Limited(material.friction, 0, kMaxFriction));
    Change(m_bounciness, Limited(material.bounciness, 0, 1));
}

Ref<RigidBody> Collider::Body() const { return RigidBody::AtOrAbove(object()); }

void Collider::Ignore(Collider& other) {
    // Both sides note it, because CollisionTracker::ShouldCollide asks only one of the two, and
    // either may come first.
    AddKey(m_state->ignored, KeyOf(other));
    AddKey(other.m_state->ignored, KeyOf(*this));
    // New fixtures end a contact that the two already have.
    Invalidate();
}

bool Collider::Ignores(const Collider& other) const {
    return !m_state->ignored.empty() && std::ranges::binary_search(m_state->ignored, KeyOf(other));
}

bool Collider::Contains(Vec2 point) const {
    // The comparison is exact: a point is inside only if some shape's NearestPoint hands it back
    // unchanged.
    return std::ranges::any_of(ShapesIn(object()->WorldMatrix()),
                               [&](const Shape& shape) { return shape.NearestPoint(point) == point; });
}

Vec2 Collider::NearestPoint(Vec2 point) const {
    std::optional<Vec2> nearest;
    for (const Shape& shape : ShapesIn(object()->WorldMatrix())) {
        const Vec2 candidate = shape.NearestPoint(point);
        if (!nearest || glm::distance(candidate, point) < glm::distance(*nearest, point)) nearest = candidate;
    }
    // Without any shape, as when the area is too small, the offset's place in the world stands in.
    return nearest.value_or(object()->WorldMatrix().Point(m_offset));
}

Rect Collider::Bounds() const {
    std::optional<Rect> bounds;
    for (const Shape& shape : ShapesIn(object()->WorldMatrix())) {
        const Rect box = shape.Bounds();
        // The first box starts the union. Starting from a default rectangle instead could draw in
        // a place that the collider does not cover.
        bounds = bounds.value_or(box).Including(box.min).Including(box.max);
    }
    return bounds.value_or(Rect::Around(object()->WorldMatrix().Point(m_offset), {0, 0}));
}

void Collider::OnEnable() {
    // A new serial makes IsStill fail for whatever was noted before, and gives the collider's
    // pairs new keys in CollisionTracker.
    m_state->serial = Simulation::Get().NextSerial();
    Invalidate();
}

void Collider::OnDisable() { RemoveFixtures(); }

void Collider::OnDestroy() {
    if (m_state->overlapped) Simulation::Get().Overlaps().ReportEndOf(*this);
}

// A queued collider needs nothing more, as the rebuild reads the pose of that time. Fixtures lie
// in the body's space and travel with it, so only a move between the body and the collider calls
// for new ones.
void Collider::OnMoved(const Object& moved, Mover /*mover*/) {
    // A move at or above the body is the body's business.
    if (m_state->queued || (m_state->owner && m_state->ownerObject->IsWithin(moved))) return;
    Invalidate();
}

// One that is not live can be passed over, because OnEnable invalidates it again.
void Collider::Invalidate() {
    if (IsLive()) Simulation::Get().Queue(*this);
}

// Keeps the axes and moves only the origin: an offset of (2, 0) in a space scaled by 3 about zero
// puts it at (6, 0).
std::vector<Shape> Collider::ShapesIn(const Affine& space) const {
    return Shapes({space.x, space.y, space.Point(m_offset)});
}

void Collider::Rebuild() {
    // Comes before `owner` is replaced, since the old body has to learn that its mass is out of
    // date.
    RemoveFixtures();
    State& state = *m_state;
    state.owner = Body();
    state.platform = object()->Get<OneWayPlatform>();
    FindListeners();

    if (RigidBody* owner = state.owner.get()) {
        state.ownerObject = owner->object().get();
        // Leads from the collider's object up to the body's object and on into the body's space,
        // so the shapes stay valid while the body moves.
        state.shapes = ShapesIn(owner->m_state->frame * MapUpTo(*object(), *state.ownerObject));
        AddFixtures(*owner->m_state->body);
        if (!m_trigger) owner->InvalidateMass();
        return;
    }

    const Affine& world = object()->WorldMatrix();
    b2BodyDef definition;
    definition.position = ToBox2D(Limited(world.origin, kWorldReach));
    Simulation& simulation = Simulation::Get();
    state.stand = (m_trigger ? simulation.StandingTriggers() : simulation.World()).CreateBody(&definition);
    // The axes alone, without the origin: the static body already stands there, at most
    // kWorldReach from zero along either axis.
    state.shapes = ShapesIn({world.x, world.y});
    AddFixtures(*state.stand);
    if (m_trigger) return;
    for (const b2Fixture* fixture : state.fixtures) WakeBodiesNear(simulation.World(), *fixture);
}

void Collider::AddFixtures(b2Body& body) {
    b2FixtureDef definition;
    definition.isSensor = m_trigger;
    definition.friction = m_friction;
    definition.restitution = m_bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const Shape& shape : m_state->shapes) {
        // May go at the end of the round, since CreateFixture clones the shape. A trigger's
        // polygons lose their skin here unless it keeps it.
        const Box2DShape converted(shape, !m_trigger || m_keepsSkin);
        definition.shape = &*converted;
        m_state->fixtures.push_back(body.CreateFixture(&definition));
    }
}

void Collider::RemoveFixtures() {
    State& state = *m_state;
    if (b2Body* stand = std::exchange(state.stand, nullptr)) stand->GetWorld()->DestroyBody(stand);
    if (state.fixtures.empty()) return;
    for (b2Fixture* fixture : std::exchange(state.fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    // Box2D forgets the body's mass whenever a fixture goes.
    state.owner->InvalidateMass();
}

void Collider::FindListeners() {
    State& state = *m_state;
    state.listeners.clear();
    // Without a list of the components: every collider of a craft is built at once.
    const auto collect = [&](const Object& holder) {
        holder.ForEachComponent([&](Component& component) {
            if (auto* handler = dynamic_cast<ContactHandler*>(&component))
                state.listeners.push_back({&component, handler});
        });
    };
    collect(*object());
    // The body's object is searched only if it is another one; otherwise its handlers would be
    // listed, and told, twice.
    if (state.owner && state.owner->object() != object()) collect(*state.owner->object());
    if (!state.listeners.empty()) Simulation::Get().Overlaps().Watch(*this);
}

bool Collider::IsListenedTo() const { return std::ranges::any_of(m_state->listeners, &Listener::IsLive); }

void Collider::Tell(const std::function<void(ContactHandler&)>& call) const {
    // A copy: a handler's query may rebuild this collider.
    for (const Listener& listener : std::vector(m_state->listeners))
        if (listener.IsLive()) Guarded("a contact handler", [&] { call(*listener.handler); });
}

std::vector<Shape> BoxCollider::Shapes(const Affine& map) const {
    return AsList(Shape::Box(Rect::Around({0, 0}, m_size), map));
}

std::vector<Shape> CircleCollider::Shapes(const Affine& map) const {
    const Affine disc{map.x * m_radius, map.y * m_radius, map.origin};
    const float a = glm::length(disc.x), b = glm::length(disc.y);
    // Round means axes that differ by at most half a percent and are nearly perpendicular. A
    // radius of 0.5 under a scale of (2, 1) gives a = 1 and b = 0.5, so the ellipse is built from
    // polygons; under (2, 2) both are 1, and it stays a disc.
    const bool round = std::abs(a - b) <= 0.005f * a && std::abs(glm::dot(disc.x, disc.y)) <= 0.005f * a * b;
    return round ? AsList(Shape::Disc(disc.origin, (a + b) / 2)) : Polygons(UnitDiscPieces(), disc);
}

PolygonCollider::PolygonCollider(Outline corners) { SetCorners(std::move(corners)); }

void PolygonCollider::SetCorners(Outline corners) {
    if (corners == m_corners) return;
    m_corners = std::move(corners);
    // Split here rather than in Shapes, because the pieces are in the object's space and serve for
    // every map.
    m_pieces = SplitIntoConvex(m_corners, Shape::kMaxCorners);
    Invalidate();
}

std::vector<Shape> PolygonCollider::Shapes(const Affine& map) const { return Polygons(m_pieces, map); }

}  // namespace engine
