#pragma once

#include "editor/panels/editor_panel.h"
#include "engine/ui/dropdown.h"

/// The settings' panel for the goal. The index of each drop-down is the value that GoalManager stores.
class SettingsClearCondition final : public Component, public EditorPanel {
public:
    /// TARGET_TYPE, GOAL_TYPE and CONDITION.
    Ref<ui::Dropdown> m_ClearTarget, m_ClearRange, m_ClearCondition;
    /// How many targets are needed, 0 for all, and COMPARE_SIGN. The two share a row.
    Ref<ui::Dropdown> m_ClearNum, m_ClearNumSign;

    static void SetParam();
    /// Tells whether the goal changed.
    static bool UpdatePartsParam();
    /// Offers each count that is less than all the craft's targets.
    void CheckClearTargetNum();

    void ChangeValueClearTarget();
    void ChangeValueTargetNum();
    void ChangeDropdownValue() { AcceptChange(); }

    void OnCreate() override { m_Instance = this; }

private:
    static inline Ref<SettingsClearCondition> m_Instance;
};
