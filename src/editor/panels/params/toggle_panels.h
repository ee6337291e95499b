#pragma once

#include "editor/panels/params/part_panel.h"

/// Turns a part to a preset angle, which is named clockwise. It does not show the present one.
class PartsParamAxis final : public OnePanel<PartsParamAxis> {
public:
    Ref<ui::Toggle> m_Togle90, m_Togle180, m_Togle270;

    void ChangeValue90() { Choose(m_Togle90); }
    void ChangeValue180() { Choose(m_Togle180); }
    void ChangeValue270() { Choose(m_Togle270); }
    void ChangeValueDefault() { Choose(m_Default); }

private:
    void Choose(Ref<ui::Toggle> _chosen);
    void Fill(CraftParts&) override {}
    bool Apply(CraftParts& _parts) override;
};

/// Mirrors a part about its x axis (upside down) and its y axis.
class PartsParamDesplay final : public OnePanel<PartsParamDesplay> {
public:
    Ref<ui::Toggle> m_ReversalXaxis, m_ReversalYaxis;

    void ChangeValueReversalX() { MarkChange(); }
    void ChangeValueReversalY() { MarkChange(); }
    void ChangeValueDefault() { AcceptChange(); }
    /// These concern only the y toggle.
    bool CheckUseParamToPartsTag(std::string_view _tag) const override;
    void SetUse(bool _isUse) override;

private:
    void Fill(CraftParts& _parts) override;
    bool Apply(CraftParts& _parts) override;
};

/// Makes a part one that must reach the goal.
class PartsParamTarget final : public OnePanel<PartsParamTarget> {
public:
    Ref<ui::Toggle> m_ClearTarget;
    Ref<ui::Text> m_ToggleText;

    void ChangeToggleValue() { MarkChange(); }
    bool CheckUseParamToPartsTag(std::string_view _tag) const override;
    void SetUse(bool _isUse) override;

private:
    void Fill(CraftParts& _parts) override;
    bool Apply(CraftParts& _parts) override;
};
