#pragma once

#include "devtools/found_in_scene.h"
#include "devtools/gimmick_info.h"

namespace velmor::physics::devext {

/// Holds the set of gimmicks being edited. Sets are kept in this device's preferences, never in the craft.
class GimmickManager final : public FoundInScene<GimmickManager> {
public:
    static constexpr char SAVE_KEY_PREFIX[] = "test_gimmick_data_";
    static std::string GetKey(const std::string& _key) { return SAVE_KEY_PREFIX + _key; }

    /// The set is empty when none is stored under that key, or it cannot be read.
    void LoadData(const std::string& _key);
    /// Does nothing before LoadData. No other call writes the set.
    void SaveData() const;
    void ClearData() { data = {}; }
    const QuestionGimmickInfo& Data() const { return data; }

    void SetDrawShapeType(DrawShapeType _type) { data.drawShapeData.type = _type; }
    void SetDontCollisionEachObjects(bool _isOn);

    /// The set has one for that part and type.
    bool HasGimmick(const PartsGimmickInfo& _info) const { return GetGimmick(_info.partsId, _info.type) != nullptr; }
    /// Refuses a second one for a part and type.
    bool AddGimmick(const Assignment& _info);
    bool RemoveGimmick(const Assignment& _info) { return data.Remove(_info); }
    std::vector<Assignment> GetGimmick(std::string_view _partsId) const;
    /// Null when there is none.
    Assignment GetGimmick(std::string_view _partsId, GimmickType _type) const;
    /// Also logs them.
    std::vector<Assignment> GetPartsGimmickList(std::string_view _partsId) const;

private:
    QuestionGimmickInfo data;
    /// The preference key of the set.
    std::string current;
};

}  // namespace velmor::physics::devext
