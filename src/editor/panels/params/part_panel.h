#pragma once

#include "craft/parts/craft_parts.h"
#include "editor/panels/editor_panel.h"
#include "engine/ui/control.h"

/// A panel of the parameter dialog: filled from the selection when that opens, and applied on OK if the player touched
/// it. Derive through OnePanel.
class PartPanel : public EditorPanel {
public:
    /// Back to the default value; not every panel has one.
    Ref<ui::Toggle> m_Default;
    /// Shown, and greyed, while the selection has no use for the panel.
    std::vector<Ref<Object>> disableMask;
    std::vector<Ref<ui::Text>> disableText;

    virtual ~PartPanel() = default;
    virtual bool CheckUseParamToPartsTag(std::string_view /*_tag*/) const { return true; }
    virtual void SetUse(bool _isUse);

protected:
    static bool IsOneOf(std::string_view _tag, std::initializer_list<std::string_view> _tags);

    virtual void Fill(CraftParts& _parts) = 0;
    /// To one part, never a temporary group. Tells whether that changed it.
    virtual bool Apply(CraftParts& _parts) = 0;

    bool IsDefault() const { return m_Default && m_Default->IsOn(); }
    /// AcceptChange, which also marks the panel as touched.
    bool MarkChange();

    void FillFrom(CraftParts& _selection);
    bool ApplyIfTouched(CraftParts& _parts);
    void Reset();

    bool m_isDateRenewal = false;
};

/// Makes `Self` a component with the rules of `Panel`, reached through static calls. Without an instance these do
/// nothing.
template <class Self, class Panel = PartPanel, class Base = Component>
class OnePanel : public Base, public Panel {
public:
    static void SetParam(CraftParts& _selection) {
        if (m_Instance) m_Instance->FillFrom(_selection);
    }
    /// Gives `_isUpdate`, or true when this panel changed the part.
    static bool UpdatePartsParam(bool _isUpdate, CraftParts& _parts) {
        return (m_Instance && m_Instance->object()->IsActive() && m_Instance->ApplyIfTouched(_parts)) || _isUpdate;
    }
    static void ResetToggle() {
        if (m_Instance) m_Instance->Reset();
    }

    void OnCreate() override { m_Instance = this; }

protected:
    static inline Ref<OnePanel> m_Instance;
};
