#pragma once

#include "editor/panels/params/part_panel.h"
#include "editor/panels/params/sub_param_setting.h"
#include "engine/ui/dropdown.h"

/// How a part moves: freely, not at all, about its centre, or by a reaction to being touched.
class PartsParamMove final : public OnePanel<PartsParamMove> {
public:
    enum ACTION_LIST_INDEX { MOVE, NOT_MOVE, HINGE, TOUCH_MOVE, TOUCH_SCALE, TOUCH_EXPLOSION };
    static constexpr const char* ACTION_STRING[] = {"動かせる",     "動かない",         "中心を軸に回転",
                                                    "触れると動く", "触れると拡縮する", "触れると破裂する"};

    Ref<ui::Dropdown> m_DropdownActionList;
    /// The row of the next drop-down, whose index is the HIT_OBJECT_TYPE that sets a reaction off.
    Ref<Object> m_TouchMoveTarget;
    Ref<ui::Dropdown> m_DropdownTouchTarget;
    Ref<SubParamTouchScale> paramTouchScale;
    Ref<SubParamTouchExplode> paramTouchExplode;

    void ChangeDropdownValue();
    void OnChangeScaleValue() { OnChangeSubParam(*paramTouchScale); }
    void OnChangeExplodeValue() { OnChangeSubParam(*paramTouchExplode); }
    void OnAnyChanged() { MarkChange(); }

private:
    void Fill(CraftParts& _parts) override;
    bool Apply(CraftParts& _parts) override;

    void FillReaction(const velmor::physics::craft::HitActionObject& _reaction);
    void ShowControlsOfAction();
    void OnChangeSubParam(SubParamSetting& _panel);
    bool ApplyPlainAction(CraftParts& _parts) const;
    void ApplyReaction(CraftParts& _parts) const;
};
