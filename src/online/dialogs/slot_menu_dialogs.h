#pragma once

#include "engine/ui/control.h"
#include "online/dialogs/craft_dialog.h"

/// The slot menu: what can be done with the craft in the selected slot.
class DialogConf final : public SlotThumbnailDialog {
public:
    Ref<ui::Text> m_No, m_Title, m_CraftIDView;
    /// Publishes or withdraws, under one of three captions.
    Ref<ui::Button> m_ButtonPublic;
    Ref<ui::Text> m_PublicText, m_CloseText, m_NotClearText;
    Ref<ui::Button> m_ButtonShare;
    Ref<ui::Text> m_ButtonShareText;
    Ref<Object> m_PlayButtonClear, m_PlayButtonNotClear;

    void PushGotoCraft();
    void PushPhysics();
    void PushUpload();
    void PushInfo();
    void PushShare();
    void PushCancel() { Dismiss(); }

private:
    void Init() override;
    bool IsPublished() const { return m_IsCleared && m_IsPublic; }
    void GotoCraftScene();
    void GotoPhysicsScene();

    bool m_IsPublic = false, m_IsCleared = false;
};

/// Says why a public craft cannot be edited.
class DialogNotEdit final : public NoticeDialog {
public:
    Ref<ui::Text> m_Message;

private:
    static constexpr char m_MessageReview[] =
        "この問題は「審査中」のため編集できません。\n編集するには「非公開」にする必要があります。";
    static constexpr char m_MessageStopRelease[] =
        "「公開停止中」のため編集できません。\n編集するには「非公開」にする必要があります。";
    static constexpr char m_MessageRelease[] =
        "他のユーザーに「公開中」のため編集できません。\n編集するには「非公開」にする必要があります。";

    void Init() override;
};

/// Asks before a public craft is made private.
class DialogCheckPrivate final : public CraftDialog {
public:
    void PushPrivate();
    void PushCansel() { Dismiss(); }
};

/// The craft is private again.
class DialogCloseCraftData final : public NoticeDialog {};
