/*
 * Runs the count-down before a clear. ViewClearCount shows or hides the one registered instance,
 * and the animation's events then call DisableUIEvent and Clear. Input is off between those two,
 * so hiding the count-down in that stretch must turn it back on.
 */
#include "craft/play/clear_count.h"

#include "app/event_system_monitor.h"
#include "craft/play/goal_manager.h"

namespace velmor::physics::craft {

void ClearCount::OnCreate() {
    // A second instance destroys its own object and leaves the first one registered.
    if (m_Instance) return Destroy(object());
    m_Instance = this;
    m_Animator = object()->Get<Animator>();
}

void ClearCount::ViewClearCount(bool _isView) {
    if (!m_Instance) return;
    const bool isShown = _isView && GoalManager::State() == define::CLEAR_STATE::CHECK;
    m_Instance->object()->SetActive(isShown);
    if (isShown)
        m_Instance->m_Animator->ResetTrigger("isReset");
    else if (std::exchange(m_Instance->m_HasLockedInput, false))
        EventSystemMonitor::SetActive(true);
}

void ClearCount::DisableUIEvent() {
    m_HasLockedInput = true;
    EventSystemMonitor::SetActive(false);
}

void ClearCount::Clear() {
    // From here on it is the banner that gives input back.
    m_HasLockedInput = false;
    m_Animator->SetTrigger("Initialize");
    m_Animator->SetTrigger("isReset");
    object()->SetActive(false);
    GoalManager::GameClear();
}

}  // namespace velmor::physics::craft
