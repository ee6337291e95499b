/*
 * Compares the overlaps of this step with those of the last and turns the difference into exit,
 * enter and stay calls. Detect makes the current list the previous one and fills a new one; Report
 * then reads both, so the two belong in pairs, in that order. Entries are matched by serials, not
 * by pointers.
 */
#include "engine/physics/overlap_tracker.h"

#include "engine/physics/contact_handler.h"

namespace engine {

void OverlapTracker::Watch(Collider& collider) {
    // The flag keeps a collider from being listed twice.
    if (!std::exchange(collider.m_state->watched, true)) m_watched.emplace_back(&collider);
}

void OverlapTracker::Detect() {
    std::swap(m_previous, m_current);
    m_current.clear();
    std::erase(m_watched, nullptr);
    for (const Ref<Collider>& own : m_watched) {
        if (!own->IsListenedTo()) continue;
        ForEachOverlap(
            *own, [](b2Fixture&) { return true; },
            [&](b2Fixture& fixture) {
                Collider& other = ColliderOf(fixture);
                other.m_state->overlapped = true;
                m_current.push_back({{own->m_state->serial, other.m_state->serial}, own, &other});
            });
    }
    // Two fixtures of one collider over the same other give two equal entries. Sorting brings them
    // together for unique, and Report's binary search needs the order too.
    std::ranges::sort(m_current, {}, &Overlap::serials);
    m_current.erase(std::ranges::unique(m_current, {}, &Overlap::serials).begin(), m_current.end());
}

void OverlapTracker::Report() {
    const auto isIn = [](const std::vector<Overlap>& overlaps, const Overlap& overlap) {
        return std::ranges::binary_search(overlaps, overlap.serials, {}, &Overlap::serials);
    };
    for (const Overlap& overlap : m_previous)
        if (!isIn(m_current, overlap)) ReportExit(overlap);

    for (Overlap& overlap : m_current) {
        const bool stays = isIn(m_previous, overlap);
        if (overlap.own->IsStill(overlap.serials.first) && overlap.other->IsStill(overlap.serials.second)) {
            const auto callback = stays ? &ContactHandler::OnOverlapStay : &ContactHandler::OnOverlapEnter;
            overlap.own->Tell([&](ContactHandler& handler) { (handler.*callback)(*overlap.other); });
        } else if (!stays) {
            // An earlier handler has switched one of them off: without an entry there must be no exit.
            overlap.other = nullptr;
        }
    }
}

void OverlapTracker::ReportEndOf(Collider& other) {
    for (const Overlap& overlap : m_current)
        if (overlap.other.get() == &other) ReportExit(overlap);
}

void OverlapTracker::ReportExit(const Overlap& overlap) {
    const auto& [serials, own, other] = overlap;
    // An entry whose `other` was emptied by Report, because its enter was not told, ends here
    // without an exit.
    if (own && other && own->IsStill(serials.first) && !own->IsDoomed())
        own->Tell([&](ContactHandler& handler) { handler.OnOverlapExit(*other); });
}

}  // namespace engine
