/*
 * Drives the clear banner: SetActive picks its sprite and sets the animator's boolean, and
 * ClearedProcess gives input back before the goal manager goes on.
 */
#include "craft/play/clear_image.h"

#include "app/event_system_monitor.h"
#include "craft/play/goal_manager.h"
#include "craft/play/physics_draw_manager.h"

namespace velmor::physics::craft {

void ClearImage::OnCreate() {
    m_Instance = this;
    m_Animator = object()->Get<Animator>();
}

void ClearImage::SetActive(bool _isActive) {
    if (!m_Instance) return;
    // No line or one gives sprite 0, two or more give sprite 1.
    if (_isActive) m_Instance->m_Image->sprite = m_Instance->m_SpriteList[PhysicsDrawManager::DrawCount() <= 1 ? 0 : 1];
    m_Instance->m_Animator->SetBool(kIsView, _isActive);
}

void ClearImage::ClearedProcess() {
    EventSystemMonitor::SetActive(true);
    GoalManager::ClearedProcess();
}

}  // namespace velmor::physics::craft
