#pragma once

// The dialogs of a publication, in their order. In the main menu they release the craft that the selected slot holds;
// in the editor they upload the current document.

#include "online/dialogs/commentary_form.h"
#include "online/dialogs/craft_dialog.h"

/// Asks whether to publish. Yes is usable once the thumbnail is shown.
class DialogCheckUpload final : public SlotThumbnailDialog {
public:
    Ref<ui::Button> m_ButtonUpload;
    Ref<ui::Text> m_ButtonUploadText;

    void PushYes();
    void PushNo() { Dismiss(); }

private:
    void Init() override;
    void ClosedProcess() override { m_IsLoadThumbnail = false; }
    void OnThumbnail() override { CheckGotoUpload(); }
    void CheckGotoUpload();

    bool m_IsGotoUpload = false;
};

/// The form for title, tag and comment, whose last page shows them for confirmation.
class DialogStepUpload final : public CraftDialog {
public:
    std::vector<Ref<Object>> m_StepList;
    Ref<ui::TextField> m_EditTitle, m_EditComment;
    Ref<ui::Dropdown> m_Tag;
    Ref<ui::Image> m_CaptureImage, m_ConfCaptureImage;
    Ref<Object> m_ButtonNext, m_ButtonUpload;
    Ref<ui::ScrollView> m_ConfView;
    Ref<ui::Text> m_ConfSlotID, m_ConfTitle, m_ConfTag, m_ConfComment;

    void PushNext();
    void PushPrev();
    void PushUpload();
    void EndEditTitle() { Form().RemoveTitleLineBreaks(); }

private:
    void Init() override;
    void InitToMenu();
    void InitToCraft();
    void ShowStep(size_t index);
    bool IsLastStep() const { return m_StepIndex + 1 == m_StepList.size(); }
    void ShowConfirmation() const;
    void UpdateDocument() const;
    CommentaryForm Form() const { return {m_EditTitle, m_Tag, m_EditComment}; }

    size_t m_StepIndex = 0;
    std::shared_ptr<Texture> m_TextureSmall, m_TextureLarge;
    bool m_IsCleared = false;
};

/// Offers to share the craft that was just published.
class DialogFixedUpload final : public CraftDialog {
public:
    void PushShare();
    void PushClose();
};

/// The last word. In the editor it leads back to the main menu.
class DialogUploadedMessage final : public CraftDialog {
public:
    void PuchClose();
};
