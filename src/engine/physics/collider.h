#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/shape.h"

class b2Body;
class b2Fixture;

namespace engine {

class ContactHandler;
class OneWayPlatform;
class RigidBody;

/// An area of its object that collides. It belongs to the nearest body at or above it, or else stands still, and
/// follows every change of the tree. One too small or too large to simulate is left out.
class Collider : public Component {
public:
    /// A trigger stops nothing and weighs nothing; it only reports what overlaps it (see ContactHandler). Its area is
    /// exact, unless it keeps the thin skin that a solid polygon has: then it also overlaps what rested against it.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger, bool keepsSkin = false) {
        Change(m_trigger, trigger);
        Change(m_keepsSkin, keepsSkin);
    }
    /// Shifts the area within the object's space.
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Change(m_offset, offset); }
    /// Takes the values; later changes to `material` do not reach the collider.
    void SetMaterial(const PhysicsMaterial& material);

    /// The body it belongs to, or none.
    Ref<RigidBody> Body() const;
    /// From now on the two neither collide nor report an overlap. Copies do not inherit this.
    void Ignore(Collider& other);

    /// These three are in the world, and hold whether the collider is switched on or not.
    bool Contains(Vec2 point) const;
    /// `point` itself if it lies inside.
    Vec2 NearestPoint(Vec2 point) const;
    Rect Bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved(const Object& moved, Mover mover) override;
    /// Such a pose moves the collider's own body, or one above it that tells the bodies below.
    static constexpr bool kIgnoresSimulatedMoves = true;
    void OnParentChanged() override { Invalidate(); }

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    /// Has it rebuilt before the next step or query.
    void Invalidate();

private:
    friend class CollisionTracker;
    friend class OneWayPlatform;
    friend class OverlapTracker;
    friend class RigidBody;
    friend class Simulation;

    struct Listener {
        Ref<Component> component;
        ContactHandler* handler;

        bool IsLive() const { return component && component->IsLive(); }
    };
    struct State {
        /// Tells this time of being switched on from every other, of any collider; later ones are greater.
        uint64_t serial = 0;
        Ref<RigidBody> owner;
        const Object* ownerObject = nullptr;
        /// Its own static body while it has no owner.
        b2Body* stand = nullptr;
        /// In the body's space.
        std::vector<Shape> shapes;
        std::vector<b2Fixture*> fixtures;
        std::vector<Listener> listeners;
        Ref<OneWayPlatform> platform;
        /// Sorted. Few colliders ignore any other, and those only a few.
        std::vector<uint64_t> ignored;
        bool queued = false, watched = false, overlapped = false;
    };

    /// The area under a map that includes the offset.
    virtual std::vector<Shape> Shapes(const Affine& map) const = 0;
    std::vector<Shape> ShapesIn(const Affine& space) const;
    /// Live, and not switched off and on since it had that serial.
    bool IsStill(uint64_t serial) const { return IsLive() && m_state->serial == serial; }
    void Rebuild();
    void AddFixtures(b2Body& body);
    void RemoveFixtures();
    void FindListeners();
    bool IsListenedTo() const;
    bool Ignores(const Collider& other) const;
    void Tell(const std::function<void(ContactHandler&)>& call) const;

    bool m_trigger = false, m_keepsSkin = false;
    Vec2 m_offset{0};
    // The material's values only: a collider is not an asset's owner, and a scene has thousands of colliders.
    float m_friction = PhysicsMaterial::kDefaultFriction, m_bounciness = 0;
    Transient<State> m_state;
};

/// A rectangle centred on the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1)) : m_size(size) {}

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Change(m_size, size); }

private:
    std::vector<Shape> Shapes(const Affine& map) const override;

    Vec2 m_size;
};

/// A disc centred on the offset. Under an uneven scale it is the ellipse it looks like.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : m_radius(radius) {}

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }

private:
    std::vector<Shape> Shapes(const Affine& map) const override;

    float m_radius;
};

/// The inside of an outline, which may be concave and run either way round.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(Outline corners = {});

    const Outline& Corners() const { return m_corners; }
    void SetCorners(Outline corners);

private:
    std::vector<Shape> Shapes(const Affine& map) const override;

    Outline m_corners;
    std::vector<Outline> m_pieces;
};

}  // namespace engine
