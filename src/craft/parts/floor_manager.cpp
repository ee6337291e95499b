/*
 * Keeps one on/off flag for each wall of the field and carries it over to the wall objects. The
 * static calls all work on the first manager that was created. SetFlag and ParseFromJSON change
 * the flags and then call SetViewFloor, so that the scene follows them.
 */
#include "craft/parts/floor_manager.h"

#include "engine/io/json_record.h"
#include "engine/physics/collider.h"

namespace velmor::physics {

using craft::FloorManager;

void FloorManager::OnCreate() {
    // A later manager still looks up its own children, but the static calls go on using the first
    // one.
    if (!m_Instance) m_Instance = this;
    for (Wall& wall : m_Walls) wall.object = object()->FindChild(wall.name);
}

void FloorManager::SetFlag(bool _top, bool _bottom, bool _left, bool _right) {
    if (!m_Instance) return;
    m_Instance->m_Walls[kTop].isUse = _top;
    m_Instance->m_Walls[kBottom].isUse = _bottom;
    m_Instance->m_Walls[kLeft].isUse = _left;
    m_Instance->m_Walls[kRight].isUse = _right;
    SetViewFloor();
}

void FloorManager::SetViewFloor() {
    if (!m_Instance) return;
    for (const Wall& wall : m_Instance->m_Walls) wall.object->SetActive(wall.isUse);
}

void FloorManager::SetEnableFloor(bool _isEnabled) {
    if (!m_Instance) return;
    // Hidden walls are switched too, so one that is shown later already has the right state.
    for (const Wall& wall : m_Instance->m_Walls) wall.object->Get<BoxCollider>()->SetEnabled(_isEnabled);
}

Json FloorManager::ToJSON() {
    Json json;
    if (m_Instance)
        for (const Wall& wall : m_Instance->m_Walls) json[wall.key] = wall.isUse;
    return json;
}

void FloorManager::ParseFromJSON(const Json& _json) {
    if (!m_Instance || _json.is_null()) return;
    const JsonKeys key = JsonKeys::Reader(_json);
    for (Wall& wall : m_Instance->m_Walls) key(wall.key, wall.isUse);
    SetViewFloor();
}

void WallSetting::Init() {
    useTop = FloorManager::IsUseTop();
    useBottom = FloorManager::IsUseBottom();
    useRight = FloorManager::IsUseRight();
    useLeft = FloorManager::IsUseLeft();
}

}  // namespace velmor::physics
