#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;

/// Two solid colliders that have begun to touch, as the handlers of `own` see it.
struct Collision {
    Ref<Collider> own, other;
    /// In the world; at least one.
    std::vector<Vec2> points;
};

/// A second base for components that want to know what touches the colliders on their object or, if the object has a
/// body, any collider of that body. Each pair of colliders is reported by itself, to live handlers only. The calls
/// come after a physics step and may change anything.
class ContactHandler {
public:
    /// One of the two bodies is dynamic.
    virtual void OnCollision(const Collision&) {}

    /// One of the two colliders is a trigger. They belong to different bodies, of any kind, or have none.
    virtual void OnOverlapEnter(Collider& /*other*/) {}
    /// After each later step, moving or not.
    virtual void OnOverlapStay(Collider& /*other*/) {}
    /// `other` has left, has been switched off, or is being destroyed. Switching off the own collider reports nothing.
    virtual void OnOverlapExit(Collider& /*other*/) {}

protected:
    ContactHandler();
    ContactHandler(const ContactHandler&) : ContactHandler() {}
    ~ContactHandler() = default;
};

}  // namespace engine
