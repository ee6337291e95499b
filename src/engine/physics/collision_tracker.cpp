/*
 * Follows which pairs of colliders touch during a Box2D step and tells their handlers afterwards.
 * BeginContact counts a pair's contacts and at the first decides whether a one-way platform lets
 * the pair through; PreSolve then switches the contacts of such a pair off. Other new touches wait
 * in a list for Report, because the world is locked during a step and handlers may want to change
 * it.
 */
#include "engine/physics/collision_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"

namespace engine {

CollisionTracker::Key CollisionTracker::KeyOf(b2Contact& contact) {
    // Ordered, so that the key does not depend on which fixture Box2D names first: serials 7 and 4
    // give (4, 7).
    return std::minmax(ColliderOf(*contact.GetFixtureA()).m_state->serial,
                       ColliderOf(*contact.GetFixtureB()).m_state->serial);
}

bool CollisionTracker::IsPlatform(const Collider& collider) {
    return collider.m_state->platform && collider.m_state->platform->IsLive();
}

bool CollisionTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && !ColliderOf(*a).Ignores(ColliderOf(*b));
}

void CollisionTracker::BeginContact(b2Contact* contact) {
    Collider &a = ColliderOf(*contact->GetFixtureA()), &b = ColliderOf(*contact->GetFixtureB());
    if (!a.IsListenedTo() && !b.IsListenedTo() && !IsPlatform(a) && !IsPlatform(b)) return;

    // Colliders can have several fixtures, and so a pair several contacts: after three begun and
    // two ended the count is 1, and the pair still touches.
    const auto [place, isNew] = m_touches.try_emplace(KeyOf(*contact));
    Touch& touch = place->second;
    ++touch.contacts;
    if (!isNew) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 fromAToB = FromBox2D(manifold.normal);
    // The normal runs from A to B and is reversed for B's platform, so that either is given the
    // direction from itself to the other.
    touch.passing = (IsPlatform(a) && !a.m_state->platform->Stops(fromAToB)) ||
                    (IsPlatform(b) && !b.m_state->platform->Stops(-fromAToB));
    m_anyPassing |= touch.passing;
    if (touch.passing) return;

    Collision& collision = m_begun.emplace_back(Collision{&a, &b});
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        collision.points.push_back(FromBox2D(manifold.points[i]));
}

void CollisionTracker::EndContact(b2Contact* contact) {
    if (m_touches.empty()) return;
    if (const auto touch = m_touches.find(KeyOf(*contact)); touch != m_touches.end()) --touch->second.contacts;
}

void CollisionTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!m_anyPassing) return;
    const auto touch = m_touches.find(KeyOf(*contact));
    // Has to be repeated before each solve, since Box2D enables a contact again whenever it
    // updates it.
    if (touch != m_touches.end() && touch->second.passing) contact->SetEnabled(false);
}

void CollisionTracker::Report() {
    // Only now, so that a pair whose fixtures were replaced before the step has had time to touch again.
    std::erase_if(m_touches, [](const auto& touch) { return touch.second.contacts <= 0; });
    m_anyPassing = std::ranges::any_of(m_touches, [](const auto& touch) { return touch.second.passing; });

    for (Collision& collision : std::exchange(m_begun, {})) {
        for (int side = 0; side < 2; ++side) {
            if (collision.own->IsLive())
                collision.own->Tell([&](ContactHandler& handler) { handler.OnCollision(collision); });
            std::swap(collision.own, collision.other);
        }
    }
}

}  // namespace engine
