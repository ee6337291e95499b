#pragma once

#include "online/dialogs/commentary_form.h"
#include "online/dialogs/craft_dialog.h"

/// Shows the selected slot's state, title, tag and comment.
class DialogInfo final : public SlotThumbnailDialog {
public:
    Ref<ui::Text> m_No, m_Condition, m_Title, m_Tag, m_Comment;
    Ref<ui::ScrollView> m_Scroll;

    void PushEdit();
    void PushCancel();

private:
    void Init() override;
    void OpenedProcess() override { AllowScrolling(m_Scroll->Range() > 0); }
    void AllowScrolling(bool allowed) const;
};

/// Changes the title, tag and comment of the craft in the selected slot.
class DialogInfoEdit final : public CraftDialog {
public:
    Ref<ui::TextField> m_TitleEdit, m_CommentEdit;
    Ref<ui::Dropdown> m_Tag;

    void PushOk();
    void PushCancel() { Dismiss(); }
    void EndEditTitle() { Form().RemoveTitleLineBreaks(); }

private:
    void Init() override { Form().Show(Slot().Title, Slot().CategoryTagID, Slot().Description); }
    CommentaryForm Form() const { return {m_TitleEdit, m_Tag, m_CommentEdit}; }
};

/// The server has taken the change.
class DialogUpDatedInformation final : public NoticeDialog {};
