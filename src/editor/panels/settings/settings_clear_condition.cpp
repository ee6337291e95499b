/*
 * Moves the goal's settings between GoalManager and five drop-downs, and keeps the drop-downs
 * consistent with each other. SetParam rebuilds the count options and then selects the stored
 * values, and UpdatePartsParam writes the selected indices back. In between, the target type
 * decides which conditions are offered and whether the count row shows, and the count decides
 * whether the sign shows.
 */
#include "editor/panels/settings/settings_clear_condition.h"

#include "craft/parts/craft_parts.h"
#include "craft/play/goal_manager.h"
#include "craft/tags.h"
#include "editor/screens/craft_mode_ui_manager.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::define;

void SettingsClearCondition::SetParam() {
    if (!m_Instance) return;
    SettingsClearCondition& self = *m_Instance;
    // The count options must exist before the stored count is selected among them.
    self.CheckClearTargetNum();
    self.m_ClearTarget->SetValue(static_cast<int>(GoalManager::ClearTargerType()));
    self.m_ClearRange->SetValue(static_cast<int>(GoalManager::GetClearType()));
    self.m_ClearCondition->SetValue(static_cast<int>(GoalManager::ClearCondition()));
    self.m_ClearNum->SetValue(GoalManager::ClearTargetNum());
    self.m_ClearNumSign->SetValue(static_cast<int>(GoalManager::CompareSign()));
    // Shows or hides the sign for the count just loaded. m_IsInit falls after this, so that
    // filling the panel is not an edit.
    self.ChangeValueTargetNum();
    self.m_IsInit = false;
}

bool SettingsClearCondition::UpdatePartsParam() {
    if (!m_Instance) return false;
    const SettingsClearCondition& self = *m_Instance;
    // The goal is compared as a whole, so a choice that was changed and changed back is no change.
    const Json before = GoalManager::ToJSON();
    GoalManager::SetClearTargerType(static_cast<TARGET_TYPE>(self.m_ClearTarget->Value()));
    GoalManager::SetClearType(self.m_ClearRange->Value());
    GoalManager::SetClearCondition(static_cast<CONDITION>(self.m_ClearCondition->Value()));
    GoalManager::SetClearTargetNum(self.m_ClearNum->Value());
    GoalManager::SetCompareSign(static_cast<COMPARE_SIGN>(self.m_ClearNumSign->Value()));
    CraftModeUIManager::CheckGotoPysics();
    return GoalManager::ToJSON() != before;
}

void SettingsClearCondition::CheckClearTargetNum() {
    constexpr float kHighestList = 275;
    const auto targets = std::ranges::count_if(Object::FindAllWithTag(Tag::TAG_CLEAR_TARGET),
                                               [](const Ref<Object>& found) { return bool(found->Get<CraftParts>()); });
    // Index and count must agree, so the first option, 0 for all, is kept and the list must
    // already have it. With 4 targets, 1 to 3 follow; with one or none, nothing does.
    m_ClearNum->SetOptions({m_ClearNum->Options().front()});
    for (int count = 1; count < targets; ++count) m_ClearNum->AddOption(fmt::format("{}個", count));
    // At a row height of 50, 4 options give 200, while 6 would give 300 and are held at 275.
    m_ClearNum->listHeight =
        std::min(static_cast<float>(m_ClearNum->Options().size()) * m_ClearNum->rowHeight, kHighestList);
    m_ClearNum->SetValue(m_ClearNum->Value());
}

void SettingsClearCondition::ChangeValueClearTarget() {
    AcceptChange();
    // Drawn lines can only touch the goal, and are not counted.
    const bool isParts = static_cast<TARGET_TYPE>(m_ClearTarget->Value()) == TARGET_TYPE::PARTS_OBJ;
    std::vector<std::string> conditions = m_ClearCondition->Options();
    conditions.resize(2);
    if (isParts) {
        conditions.insert(conditions.end(), {"離れた", "離れ続ける"});
    } else {
        m_IsUpdate = true;
        // The last two conditions are about to go, so 2 becomes 0 and 3 becomes 1, which the
        // shorter list still has. m_IsUpdate marks the change as the panel's own.
        m_ClearCondition->SetValue(m_ClearCondition->Value() % 2);
        m_IsUpdate = false;
    }
    m_ClearCondition->SetOptions(std::move(conditions));
    // Both heights allow 65 for a row, for four options or two.
    m_ClearCondition->listHeight = isParts ? 260 : 130;
    m_ClearNum->object()->Parent()->SetActive(isParts);
}

void SettingsClearCondition::ChangeValueTargetNum() {
    AcceptChange();
    // A count of 0 asks for all targets, which leaves nothing to compare.
    m_ClearNumSign->object()->SetActive(m_ClearNum->Value() != 0);
}
