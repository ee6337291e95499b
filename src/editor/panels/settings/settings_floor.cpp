/*
 * Copies the wall flags from FloorManager to the toggles and back; both calls use the panel
 * created last, and do nothing without one.
 */
#include "editor/panels/settings/settings_floor.h"

#include "craft/parts/floor_manager.h"
#include "engine/io/json_record.h"

using velmor::physics::craft::FloorManager;

void SettingsFloor::SetParam() {
    if (!m_Instance) return;
    m_Instance->m_ToggleTop->SetOn(FloorManager::IsUseTop());
    m_Instance->m_ToggleBottom->SetOn(FloorManager::IsUseBottom());
    m_Instance->m_ToggleLeft->SetOn(FloorManager::IsUseLeft());
    m_Instance->m_ToggleRight->SetOn(FloorManager::IsUseRight());
    m_Instance->m_IsInit = false;
}

bool SettingsFloor::UpdatePartsParam() {
    if (!m_Instance) return false;
    // Taken before SetFlag overwrites the flags. A toggle that was switched twice leaves both
    // records equal.
    const Json before = FloorManager::ToJSON();
    FloorManager::SetFlag(m_Instance->m_ToggleTop->IsOn(), m_Instance->m_ToggleBottom->IsOn(),
                          m_Instance->m_ToggleLeft->IsOn(), m_Instance->m_ToggleRight->IsOn());
    return FloorManager::ToJSON() != before;
}
