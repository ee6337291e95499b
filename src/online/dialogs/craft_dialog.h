#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/graphic.h"
#include "online/records/craft_slot_data.h"

/// What the dialogs about saving and publishing share.
class CraftDialog : public DialogBase {
public:
    /// The button sound, and then the close.
    void Dismiss();

protected:
    static void Click();
    /// The main menu is showing, not the editor.
    static bool IsInMenu();
    /// The selected slot's record, which a dialog of the main menu always has.
    static const CraftSlotData& Slot();

    /// Opens a child dialog, after which this one comes back.
    void OpenChild(const Action& open);
    /// Photographs the craft in the editor, and shows the small picture in `view` if there is one.
    static void Capture(std::shared_ptr<Texture>& small, std::shared_ptr<Texture>* large, Ref<ui::Image> view = {});
};

/// A dialog that shows the selected slot's thumbnail as soon as that has arrived.
class SlotThumbnailDialog : public CraftDialog {
public:
    Ref<ui::Image> m_CaptureImage;

    void OnUpdate() override { LoadThumbnail(); }

protected:
    void LoadThumbnail();
    virtual void OnThumbnail() {}

    std::shared_ptr<Texture> m_Texture;
    /// It is still waiting for the thumbnail.
    bool m_IsLoadThumbnail = true;
};

/// A message that only waits to be closed.
class NoticeDialog : public CraftDialog {
public:
    void PushClose() { Dismiss(); }
};
