/*
 * Fills a message dialog and answers its buttons. InitParams picks one of two layouts, and that
 * layout switches off the buttons it does not use; nothing here switches them on again, so a
 * dialog is meant to be filled once. The labels are written through references that AwakeProcess
 * finds, so it has to run first.
 */
#include "app/dialogs/dialog_common.h"

#include "app/sound_manager.h"

void DialogCommon::InitParams(const std::string& _message, Action _okAction, const std::string& _okText,
                              Action _yesAction, const std::string& _yesText, Action _noAction,
                              const std::string& _noText) {
    // An OK action wins: with all three actions set the dialog gets one button. With only
    // _yesAction set it gets one as well, and that action is dropped.
    if (!_okAction && _yesAction && _noAction)
        initParamsTwoButton(_message, std::move(_yesAction), _yesText, std::move(_noAction), _noText);
    else
        InitParamsOneButton(_message, std::move(_okAction), _okText);
}

void DialogCommon::AwakeProcess() {
    m_ButtonYesText = m_ButtonYes->object()->GetInChildren<ui::Text>();
    m_ButtonNoText = m_ButtonNo->object()->GetInChildren<ui::Text>();
    m_ButtonOkText = m_ButtonOk->object()->GetInChildren<ui::Text>();
}

void DialogCommon::initParamsTwoButton(const std::string& _message, Action _yesAction, const std::string& _yesText,
                                       Action _noAction, const std::string& _noText) {
    m_ButtonOk->object()->SetActive(false);
    m_Text->text = _message;
    m_ButtonYesText->text = _yesText;
    m_PushYesAction = std::move(_yesAction);
    m_ButtonNoText->text = _noText;
    m_PushNoAction = std::move(_noAction);
}

void DialogCommon::InitParamsOneButton(const std::string& _message, Action _okAction, const std::string& _okText) {
    m_ButtonYes->object()->SetActive(false);
    m_ButtonNo->object()->SetActive(false);
    m_Text->text = _message;
    m_ButtonOkText->text = _okText;
    m_PushOkAction = std::move(_okAction);
}

void DialogCommon::Push(const Action& action) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Runs before the close, so a dialog that the action requests finds this one still showing and
    // becomes the manager's pending request.
    if (action) action();
    CloseDialog();
}
