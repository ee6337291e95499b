#pragma once

#include <map>
#include <vector>

#include "engine/physics/box2d_support.h"
#include "engine/physics/contact_handler.h"

namespace engine {

/// Decides which fixtures collide, and turns Box2D's contacts between fixtures into one report for each pair of
/// colliders, however many pieces they have and however often they are rebuilt while they touch.
class CollisionTracker final : public b2ContactListener, public b2ContactFilter {
public:
    /// After a step: tells the handlers of the pairs that have begun to touch.
    void Report();

private:
    /// The serials of two colliders, the smaller first.
    using Key = std::pair<uint64_t, uint64_t>;
    struct Touch {
        int contacts = 0;
        /// One is going through the other, a one-way platform.
        bool passing = false;
    };

    static Key KeyOf(b2Contact& contact);
    static bool IsPlatform(const Collider& collider);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    /// Only pairs with a handler or a platform.
    std::map<Key, Touch> m_touches;
    bool m_anyPassing = false;
    std::vector<Collision> m_begun;
};

}  // namespace engine
