#pragma once

#include <optional>
#include <set>

#include "engine/render/listed.h"
#include "engine/ui/tween.h"

namespace engine {

/// A state machine of tweens. It starts again from its first state whenever its object becomes active; booleans keep
/// their values. Triggers and booleans take effect in the frame's animation phase.
///
///     animator->AddState({"Open", 0.15f, {tween::Fade(root, 0, 1)}, onOpened});
///     animator->AddState({"Close", 0.1f, {tween::Fade(root, 1, 0)}, onClosed});
///     animator->OnTrigger("Close", "Close");
class Animator final : public Component, public Listed<Animator> {
public:
    struct State {
        std::string name;
        float seconds = 0;
        std::vector<Tween> tweens;
        /// Not when the state is left early.
        Action onEnd;
        /// The state that follows, which is its own name for a loop. Without one it rests at its end.
        std::string next;
    };

    void AddState(State state);
    /// Transitions, from the named state or from any. One into the current state does not start that again.
    void OnTrigger(std::string trigger, std::string to, std::string from = {});
    void OnBool(std::string flag, bool value, std::string to, std::string from = {});

    /// It stays set until a transition uses it or the object becomes inactive.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const { return m_flags.contains(flag); }
    bool IsIn(std::string_view state) const { return !m_states.empty() && m_states[m_current].name == state; }

    void OnEnable() override;
    void OnDisable() override { m_triggers.clear(); }

    /// For the application.
    static void AdvanceAll();

private:
    struct Transition {
        std::string parameter;
        /// None for a trigger.
        std::optional<bool> value;
        std::string to, from;
    };

    void Advance(float seconds);
    void FollowTransitions();
    bool Follow(const Transition& transition);
    void Enter(size_t state);
    size_t IndexOf(std::string_view state) const;
    void Show(float progress) const;

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    /// Oldest first.
    std::vector<std::string> m_triggers;
    std::set<std::string> m_flags;
    size_t m_current = 0;
    float m_elapsed = 0;
    bool m_ended = false;
};

}  // namespace engine
