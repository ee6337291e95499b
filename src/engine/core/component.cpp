/*
 * Passes a component's changes of state on to Lifecycle and its tasks to Tasks.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled && m_object) Lifecycle::Refresh(*this);
}

bool Component::IsDoomed() const { return m_doomed || m_object->IsDoomed(); }

TaskHandle Component::StartTask(Task task) {
    if (m_destroyed) return {};
    // Set before the start, because the task runs at once and may itself call StopTasks.
    m_hasTasks = true;
    return Tasks::Start(*this, std::move(task));
}

void Component::StopTasks() {
    if (std::exchange(m_hasTasks, false)) Tasks::StopAll(*this);
}

}  // namespace engine
