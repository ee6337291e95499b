/*
 * Keeps one set of gimmicks in memory and moves it to and from the preferences as JSON. LoadData
 * chooses the key, and SaveData later writes to that same key, so edits made in between are lost
 * unless it is called.
 */
#include "devtools/gimmick_manager.h"

#include "engine/io/preferences.h"

namespace velmor::physics::devext {

void GimmickManager::LoadData(const std::string& _key) {
    // Set even when nothing is stored yet, so that SaveData can create the entry.
    current = GetKey(_key);
    const std::string stored = Preferences::GetString(current);
    if (!stored.empty()) Log::Warning("{}", stored);
    data = RecordFromText<QuestionGimmickInfo>(stored);
}

void GimmickManager::SaveData() const {
    if (current.empty()) return;
    Preferences::SetString(current, RecordToText(data));
    Preferences::Save();
}

void GimmickManager::SetDontCollisionEachObjects(bool _isOn) {
    Log::Info("dontCollisionEachObjects: {}", _isOn);
    data.dontCollisionEachObjects = _isOn;
}

bool GimmickManager::AddGimmick(const Assignment& _info) {
    // Just the part and the type are compared, so a part with one Extra gimmick refuses another,
    // whatever its extraType.
    if (HasGimmick(*_info)) return false;
    data.Add(_info);
    return true;
}

std::vector<Assignment> GimmickManager::GetGimmick(std::string_view _partsId) const {
    // A copy, so the erasing below leaves the set whole.
    std::vector<Assignment> found = data.List();
    std::erase_if(found, [&](const Assignment& info) { return info->partsId != _partsId; });
    return found;
}

Assignment GimmickManager::GetGimmick(std::string_view _partsId, GimmickType _type) const {
    for (const Assignment& info : GetGimmick(_partsId))
        if (info->type == _type) return info;
    return nullptr;
}

std::vector<Assignment> GimmickManager::GetPartsGimmickList(std::string_view _partsId) const {
    std::vector<Assignment> found = GetGimmick(_partsId);
    for (const Assignment& info : found) Log::Warning("{}", RecordToText(*info));
    return found;
}

}  // namespace velmor::physics::devext
