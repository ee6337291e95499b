#pragma once

#include "app/dialogs/dialog_base.h"
#include "craft/parts/craft_parts.h"
#include "editor/panels/editor_panel.h"
#include "engine/ui/slider.h"

/// A dialog that edits the selection: OK applies it as one undo entry, Cancel changes nothing.
class SelectionDialog : public DialogBase, public EditorPanel {
public:
    /// The places of the two buttons, anchored at the middle of the bottom edge.
    Ref<ui::Area> m_ButtonOk, m_ButtonCancel;

    void PushBottonOK();
    void PushBottonCancel();

protected:
    using Records = velmor::physics::craft::DeployParts::List;
    enum class Side { Left = -1, Right = 1 };

    /// Gives each button half of the dialog's width.
    void PlaceButtons(Side _ok) const;
    virtual void Fill(CraftParts& _selection) = 0;
    /// Gives the records of what it edited, or none when nothing changed.
    virtual Records Apply(CraftParts& _selection) = 0;

private:
    void Init() final;

    /// What it was filled from.
    Ref<CraftParts> m_Selection;
};

/// The physical and play settings of a part, or of each member of a temporary group.
class PartsParamUIManager final : public SelectionDialog {
public:
    /// For controls that belong to no panel.
    void ChangeValueRotReset() { AcceptChange(); }
    void ChangeToggleValue() { AcceptChange(); }

private:
    void Fill(CraftParts& _selection) override;
    Records Apply(CraftParts& _selection) override;
};

/// The two spring values of the selected cord, which both its ends hold.
class ElasticParamUIManager final : public SelectionDialog {
public:
    Ref<ui::Slider> m_ExtendSlider, m_ShrinkSlider;
    Ref<ui::Text> m_ExtendText, m_ShrinkText;

    void ChangeExtendSlider() { ShowChange(*m_ExtendSlider, *m_ExtendText); }
    void ChangeShrinkSlider() { ShowChange(*m_ShrinkSlider, *m_ShrinkText); }

private:
    void ShowChange(const ui::Slider& _slider, ui::Text& _text) const;
    void Fill(CraftParts& _selection) override;
    Records Apply(CraftParts& _selection) override;
};
