/*
 * Declares a message dialog whose three buttons share one path: each PushButton method passes its
 * own stored action to Push. InitParams stores actions only for the layout it picks, and a button
 * whose action is empty just closes the dialog.
 */
#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/control.h"

/// A message with one button or two. A button runs its action, if it has one, and then closes the dialog.
class DialogCommon : public DialogBase {
public:
    Ref<ui::Button> m_ButtonYes, m_ButtonNo, m_ButtonOk;
    Ref<ui::Text> m_Text;

    void InitParams(const std::string& _message, Action _okAction, const std::string& _okText, Action _yesAction,
                    const std::string& _yesText, Action _noAction, const std::string& _noText);

    void PushButtonYes() { Push(m_PushYesAction); }
    void PushButtonNo() { Push(m_PushNoAction); }
    void PushButtonOk() { Push(m_PushOkAction); }

protected:
    void AwakeProcess() override;

private:
    void initParamsTwoButton(const std::string& _message, Action _yesAction, const std::string& _yesText,
                             Action _noAction, const std::string& _noText);
    void InitParamsOneButton(const std::string& _message, Action _okAction, const std::string& _okText);
    void Push(const Action& action);

    // AwakeProcess looks these up from the three buttons, so the button references must be set
    // before it runs.
    Ref<ui::Text> m_ButtonYesText, m_ButtonNoText, m_ButtonOkText;
    Action m_PushYesAction, m_PushNoAction, m_PushOkAction;
};
