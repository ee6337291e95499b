#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"

/// Covers a change of scene: the old scene fades out, the fader survives the load, and the new scene fades in.
class FadeManager : public Component {
public:
    static constexpr char kTemplatePath[] = "Prefab/FadeManager";

    /// Runs the action once the screen is covered. False, and nothing else, while a fader exists. Locks no input.
    static bool StartFadeOut(Action _endAction);
    /// Locks input until the screen is uncovered. Without a fader nothing happens, and the action never runs.
    static void StartFadeIn(Action _endAction = {});
    static void RemoveFade();

    /// The end events of the two animations.
    void FadeOutAction();
    void FadeInAction();

private:
    static inline Ref<FadeManager> m_Instance;
    Ref<Animator> m_Animator;
    Action m_FadeOutEndAction, m_FadeInEndAction;
    bool m_IsStartFadeIn = false;
};
