#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/text_field.h"

/// Explains the hand-off in a few pages, and leads on to issuing a code or typing one in.
class DialogCreateHandoffCode final : public DialogBase {
public:
    std::vector<Ref<Object>> m_PageList;
    Ref<ui::Text> m_PageIndex;

    void PushBack() { SetViewPage(m_NowPageIndex + m_PageList.size() - 1); }
    void PushNext() { SetViewPage(m_NowPageIndex + 1); }
    void PushCreateID();
    void PushInputID();
    void PushClose();

private:
    /// It closes at once, without its animation.
    void AwakeProcess() override { m_Animator = nullptr; }
    void Init() override { SetViewPage(m_NowPageIndex); }
    /// Wraps around.
    void SetViewPage(size_t _index);

    size_t m_NowPageIndex = 0;
};

class DialogCheckCreateHandoffCode final : public DialogBase {
public:
    void PushYes();
    void PushNo();
};

/// Takes a hand-off code. On a device without an account, closing it starts a new game.
class DialogInputHandoffCode final : public DialogBase {
public:
    Ref<ui::TextField> m_CodeInput;
    Ref<ui::Button> m_ButtonSend;
    Ref<ui::Text> m_ButtonSendText;

    void EndEditHandoffCode() { CheckSend(m_CodeInput->Value()); }
    void PushButtonSend();
    void PushButtonClose();

private:
    void Init() override { CheckSend({}); }
    void CheckSend(const std::string& _code);

    bool m_IsSendOK = false;
};

/// Shows the code that this device has issued.
class DialogShowHandoffCode final : public DialogBase {
public:
    Ref<ui::Text> m_HandoffCodeView;

    void PushCopyHandoffCode();

private:
    void Init() override;
};
