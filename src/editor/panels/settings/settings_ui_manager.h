#pragma once

#include "app/dialogs/dialog_base.h"
#include "editor/panels/editor_panel.h"
#include "engine/core/scoped_count.h"

/// What belongs to the craft as a whole: goal, walls and music. It also leads to saving and to deleting every part.
class SettingsUIManager final : public DialogBase, public EditorPanel {
public:
    /// A development panel, if one was put here.
    Ref<Object> m_DebugSettingsUI;
    /// The places of OK and close, anchored at the middle of a side.
    Ref<ui::Area> m_ButtonOk, m_ButtonCancel;

    /// The four buttons do nothing while a music preview loads, which holds a ForbidExit meanwhile.
    static bool CanExit() { return *nowProcessingCount == 0; }
    [[nodiscard]] static ScopedCount ForbidExit() { return ScopedCount(*nowProcessingCount); }

    void PushButtonOK();
    void PushButtonClose();
    void PushButtonSave();
    void PushButtonAllDelete();

    /// Applies the three panels, as one undo entry if anything changed.
    void UpdateSetting();
    void RemoveDebugSettings() { Destroy(std::exchange(m_DebugSettingsUI, nullptr)); }

private:
    void Init() override;
    static bool ClickIfCanExit();

    static inline Global<int> nowProcessingCount;
};

/// Asks before every part is deleted. Both answers lead back to the settings.
class DialogCheckAllDelete final : public DialogBase {
public:
    void PushDelete();
    void PushCancel();
};
