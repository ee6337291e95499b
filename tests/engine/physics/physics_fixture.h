/*
 * Gives the physics tests short helpers that build objects with colliders and bodies, adjust them
 * and read them back. The builders and adjusters return what they made or changed, so calls can be
 * nested, as in Fixed(Weightless(Ball(...))). The matcher at the end compares points within a
 * tolerance.
 */
#pragma once

#include "engine/physics/effectors.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Small pieces to build physics scenes from.
class PhysicsFixture : public EngineTest {
protected:
    // A positive size for the engine's downward pull, used in expected values only.
    static constexpr float kGravity = 9.81f;

    static Ref<Object> At(Vec2 position, Ref<Object> parent = {}, std::string name = "Thing") {
        const Ref<Object> object = Object::Create(std::move(name), parent);
        // The position is local, so under a parent it is relative to that parent.
        object->SetLocalPosition({position, 0});
        return object;
    }
    static Ref<RigidBody> Block(Vec2 position, Vec2 size = Vec2(1)) {
        return At(position)->Add<BoxCollider>(size)->object()->Add<RigidBody>();
    }
    static Ref<RigidBody> Ball(Vec2 position, float radius = 0.5f) {
        return At(position)->Add<CircleCollider>(radius)->object()->Add<RigidBody>();
    }
    /// As a player draws one: balls in a row below a body that stays at the origin.
    static Ref<RigidBody> Line(Vec2 start, int balls, float mass) {
        const Ref<Object> root = At({0, 0});
        // The balls are 0.25 wide but only 0.16 apart, so they overlap and leave no gaps.
        for (int i = 0; i < balls; ++i) At(start + Vec2(0.16f * i, 0), root)->Add<CircleCollider>(0.125f);
        const Ref<RigidBody> body = root->Add<RigidBody>();
        body->SetMass(mass);
        return body;
    }
    /// Static, with its top at y = 0.
    static Ref<BoxCollider> Floor() { return At({0, -1}, {}, "Floor")->Add<BoxCollider>(Vec2(100, 2)); }
    static Ref<RigidBody> Fixed(Ref<RigidBody> body) {
        body->SetKinematic(true);
        return body;
    }
    static Ref<RigidBody> Weightless(Ref<RigidBody> body) {
        body->SetGravityScale(0);
        return body;
    }
    static Ref<Collider> ColliderOf(Ref<Component> component) { return component->object()->GetInChildren<Collider>(); }
    // For a line this is the root's place, not that of its balls.
    static Vec2 PlaceOf(Ref<Component> component) { return component->object()->Position(); }
};

// Takes points with two or three coordinates and ignores depth. A NaN fails, as no comparison with
// it holds.
MATCHER_P3(IsNearPoint, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}
