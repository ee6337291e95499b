/*
 * Maps gimmick records to JSON keys and keeps a craft's set in two lists. Add chooses the list,
 * Remove searches both, and List joins copies of the pointers, so the records themselves stay
 * shared.
 */
#include "devtools/gimmick_info.h"

namespace velmor::physics::devext {

void PartsGimmickInfo::Keys(const JsonKeys& key) {
    key("type", type);
    key("partsId", partsId);
    key("json", json);
}

void ExtraGimmickInfo::Keys(const JsonKeys& key) {
    PartsGimmickInfo::Keys(key);
    key("extraType", extraType);
}

std::vector<Assignment> QuestionGimmickInfo::List() const {
    std::vector<Assignment> all = list;
    all.insert(all.end(), extraList.begin(), extraList.end());
    return all;
}

void QuestionGimmickInfo::Add(const Assignment& _info) {
    // The object's class decides, not its `type` field.
    if (const auto extra = std::dynamic_pointer_cast<ExtraGimmickInfo>(_info))
        extraList.push_back(extra);
    else
        list.push_back(_info);
}

bool QuestionGimmickInfo::Remove(const Assignment& _info) {
    // Pointers are compared, so an equal clone is not removed. The sum makes both lists get
    // searched, where || could stop after the first.
    return std::erase(list, _info) + std::erase(extraList, _info) > 0;
}

void QuestionGimmickInfo::Keys(const JsonKeys& key) {
    key("drawShapeData", drawShapeData);
    key("dontCollisionEachObjects", dontCollisionEachObjects);
    key("list", list);
    key("extraList", extraList);
}

}  // namespace velmor::physics::devext
