/*
 * Runs state machines whose states play tweens. Setting a trigger or boolean only records it;
 * AdvanceAll later has each live animator follow its transitions, add the frame's time and show
 * the tweens. Enter is the one way into a state and restarts its clock, whether it comes from a
 * transition, a finished state's successor or the object becoming active.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

void Animator::AddState(State state) {
    m_states.push_back(std::move(state));
    // OnEnable enters nothing while there are no states, so the first one added to a live animator
    // starts here.
    if (m_states.size() == 1 && IsLive()) Enter(0);
}

void Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
    m_transitions.push_back({std::move(trigger), std::nullopt, std::move(to), std::move(from)});
}

void Animator::OnBool(std::string flag, bool value, std::string to, std::string from) {
    m_transitions.push_back({std::move(flag), value, std::move(to), std::move(from)});
}

void Animator::SetTrigger(const std::string& trigger) {
    // Removing it first keeps a trigger in the list once, at its latest place.
    ResetTrigger(trigger);
    m_triggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(m_triggers, trigger); }

void Animator::SetBool(const std::string& flag, bool value) {
    if (value)
        m_flags.insert(flag);
    else
        m_flags.erase(flag);
}

void Animator::OnEnable() {
    if (!m_states.empty()) Enter(0);
}

void Animator::AdvanceAll() {
    // The animators are gathered before any advances, as their events may add or remove animators.
    // Each is checked again before its turn for the same reason.
    std::vector<Ref<Animator>> animators;
    ForEach([&](Animator& animator) {
        if (animator.IsLive() && !animator.m_states.empty()) animators.emplace_back(&animator);
    });
    for (const Ref<Animator>& animator : animators)
        if (animator->IsLive() && !animator->IsDoomed())
            Guarded("an animation", [&] { animator->Advance(Time::DeltaSeconds()); });
}

void Animator::Advance(float seconds) {
    // This comes before the check for the end, so a state at rest can still be left.
    FollowTransitions();
    if (m_ended) return;
    const State& state = m_states[m_current];
    m_elapsed += seconds;
    // The allowance keeps rounding from adding a frame to a length that is a whole number of frames.
    m_ended = m_elapsed + 1e-4f >= state.seconds;
    // A state of 0 seconds has always ended by now, so the division never sees a zero length.
    Show(m_ended ? 1 : m_elapsed / state.seconds);
    if (!m_ended) return;
    // Last, and a copy: the event may restart this animator or add to it.
    const Action onEnd = state.onEnd;
    // Entering first lets the event see the next state and change it. Time left over is dropped: a
    // state of 0.15 s that ends at 0.16 s starts its successor at 0.
    if (!state.next.empty()) Enter(IndexOf(state.next));
    if (onEnd) onEnd();
}

void Animator::FollowTransitions() {
    // The list is emptied first, and triggers that no transition could use go back in their old
    // order. Several can be used in one frame, each judged from the state the one before led to.
    for (const std::string& trigger : std::exchange(m_triggers, {})) {
        const auto uses = [&](const Transition& t) { return !t.value && t.parameter == trigger && Follow(t); };
        if (std::ranges::none_of(m_transitions, uses)) m_triggers.push_back(trigger);
    }
    // A trigger's transition has no value, which equals neither true nor false, so it is passed
    // over here. The first match ends the search even if it leads to the current state, so order
    // decides.
    for (const Transition& transition : m_transitions)
        if (transition.value == GetBool(transition.parameter) && Follow(transition)) break;
}

bool Animator::Follow(const Transition& transition) {
    if (!transition.from.empty() && !IsIn(transition.from)) return false;
    if (!IsIn(transition.to)) Enter(IndexOf(transition.to));
    return true;
}

void Animator::Enter(size_t state) {
    m_current = state;
    m_elapsed = 0;
    m_ended = false;
    Show(m_states[state].seconds > 0 ? 0 : 1);
}

size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(m_states, state, &State::name);
    if (found == m_states.end()) throw std::logic_error("no state \"" + std::string(state) + '"');
    return found - m_states.begin();
}

void Animator::Show(float progress) const {
    for (const Tween& tween : m_states[m_current].tweens) {
        // Testing the end first makes a tween with equal ends jump from 0 to 1 without dividing by
        // zero. From 0.2 to 0.6, a progress of 0.5 gives a share of 0.75.
        const float share = progress >= tween.end     ? 1
                            : progress <= tween.begin ? 0
                                                      : (progress - tween.begin) / (tween.end - tween.begin);
        tween.apply(tween.easing(share));
    }
}

}  // namespace engine
