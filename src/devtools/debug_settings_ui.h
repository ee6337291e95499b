#pragma once

#include "engine/prelude.h"
#include "engine/ui/text_field.h"

class SettingsUIManager;

/// The developer's panel on the craft settings. Its questions close that dialog, so it steps out of it meanwhile,
/// hidden, and enters the one that it opens afterwards.
class DebugSettingsUI final : public ui::Element {
public:
    /// All that it shows.
    Ref<Object> m_Parant;
    /// On: a play's parts move from its start, without waiting for the first line.
    Ref<ui::Toggle> m_DebugmRigidBodySleep;
    Ref<ui::TextField> m_CraftIDInput;
    Ref<Object> m_DebugLoadStaffroll, m_DebugOutputStaffroll, m_DebugSettingStaffroll;

    /// Puts the panel that has stepped out, or else a new one, on the dialog.
    static void PlaceOn(SettingsUIManager& _dialog);

    void ChangeDebugToggleValue();
    /// Stores the craft in the selected slot, as a private one.
    void PushDebugCraftDataUpLoad();
    /// Replaces the editor's craft. Does nothing unless the field holds a 32-bit number.
    void PushDebugCraftDataDownLoad();
    void PushLoadStaffroll() {}
    void PushSettingStaffroll() {}
    void PushOutputStaffroll() {}

    void OnCreate() override;

private:
    void Ask(const std::string& _question, const Action& _yes);
    Task DebugUpload();
    Task DebugDownload(int32_t _craftId);
    Task ShowDownloadedCraft();

    /// The panel that has stepped out.
    static inline Ref<DebugSettingsUI> m_Away;
};
