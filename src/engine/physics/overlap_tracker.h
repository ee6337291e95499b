#pragma once

#include <vector>

#include "engine/physics/box2d_support.h"
#include "engine/physics/collider.h"

namespace engine {

/// Finds and reports what overlaps triggers. Box2D would do so only where one body is dynamic and awake, and for every
/// pair; this asks its broad phase once a step, and only for the colliders that somebody listens to.
class OverlapTracker {
public:
    /// Calls `visit` with each fixture of another body that `wanted` accepts and that overlaps the collider, where one
    /// of the two is a trigger.
    template <class Wanted, class Visit>
    static void ForEachOverlap(const Collider& collider, Wanted&& wanted, Visit&& visit) {
        for (const b2Fixture* own : collider.m_state->fixtures) {
            const b2Body& body = *own->GetBody();
            const auto counts = [&](b2Fixture& other) {
                return (own->IsSensor() || other.IsSensor()) && other.GetBody() != &body && wanted(other) &&
                       !collider.Ignores(ColliderOf(other));
            };
            ForEachFixtureOver(*own->GetShape(), body.GetTransform(), counts, visit);
        }
    }

    /// For a collider that has listeners.
    void Watch(Collider& collider);
    void Detect();
    /// Tells the handlers how what was detected differs from the step before: exits first, then entries and stays.
    void Report();
    /// Reports the exit of a collider that is being destroyed, while it still exists.
    void ReportEndOf(Collider& other);

private:
    /// As the handlers of `own` see it; those of `other` have an entry of their own.
    struct Overlap {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> own, other;
    };

    static void ReportExit(const Overlap& overlap);

    std::vector<Ref<Collider>> m_watched;
    /// In the order of their serials.
    std::vector<Overlap> m_current, m_previous;
};

}  // namespace engine
