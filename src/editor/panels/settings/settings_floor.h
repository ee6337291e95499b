#pragma once

#include "editor/panels/editor_panel.h"
#include "engine/ui/control.h"

/// The settings' panel for the field's four walls.
class SettingsFloor final : public Component, public EditorPanel {
public:
    Ref<ui::Toggle> m_ToggleTop, m_ToggleBottom, m_ToggleLeft, m_ToggleRight;

    static void SetParam();
    /// Tells whether the walls changed.
    static bool UpdatePartsParam();
    void ChangeToggleValue() { AcceptChange(); }

    void OnCreate() override { m_Instance = this; }

private:
    static inline Ref<SettingsFloor> m_Instance;
};
