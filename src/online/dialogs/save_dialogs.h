#pragma once

#include "online/dialogs/craft_dialog.h"

/// Saves the craft privately into the selected slot, with the thumbnail that it shows.
class DialogCheckSave final : public CraftDialog {
public:
    Ref<ui::Image> m_CaptureImage;

    void PushSave();
    /// Back to the settings panel.
    void PushCancel();

private:
    void Init() override { Capture(m_TextureSmall, &m_TextureLarge, m_CaptureImage); }

    std::shared_ptr<Texture> m_TextureSmall, m_TextureLarge;
};

/// Asks what is to become of unsaved edits before the editor is left.
class DialogCheckReturn final : public CraftDialog {
public:
    void PushSaveReturn();
    void PushNotSaveReturn();
    void PushCancel() { Dismiss(); }

private:
    static void GotoMainMenu();
};

/// Asks before an upload that replaces whatever the slot holds. The game's own flows do not open it.
class DialogCheckOverwrite final : public CraftDialog {
public:
    Ref<ui::Text> m_SlotNo;

    void SetNextConnectParam(bool _public, Action _successfulAfter, Action _failAfter);
    void PushYes();
    void PushNo() { Dismiss(); }

private:
    void Init() override;

    bool m_IsPublic = false;
    Action m_SuccessfulAfter, m_FailAfter;
};
