#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"

namespace velmor::physics::craft {

/// The count-down that runs while a held goal condition holds. The end of its animation clears the craft.
class ClearCount final : public Component {
public:
    /// One that is showing runs on; a hidden one starts from the beginning. It never shows after the clear.
    static void ViewClearCount(bool _isView);

    /// The events of its animation: shortly before the end, and at the end.
    void DisableUIEvent();
    void Clear();

    void OnCreate() override;
    void OnStart() override { object()->SetActive(false); }

private:
    static inline Ref<ClearCount> m_Instance;
    Ref<Animator> m_Animator;
    bool m_HasLockedInput = false;
};

}  // namespace velmor::physics::craft
