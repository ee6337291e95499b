/*
 * Switches input by turning the event system's object on or off; without an event system,
 * SetActive does nothing and IsActive is false.
 */
#include "app/event_system_monitor.h"

void EventSystemMonitor::SetActive(bool _flag) {
    if (Find()) m_EventSystem->object()->SetActive(_flag);
}

bool EventSystemMonitor::IsActive() { return Find() && m_EventSystem->IsLive(); }

Ref<EventSystem> EventSystemMonitor::Find() {
    if (!m_EventSystem) m_EventSystem = EventSystem::Current();
    return m_EventSystem;
}
