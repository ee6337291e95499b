/*
 * Runs the dialogs for moving an account to another device: the explanation with its pages, the
 * confirmation before a code is issued, the entry of a code and the display of an issued one. The
 * explanation leads on to the confirmation or the entry, and those two pass the request to the
 * connector.
 */
#include "shell/account/handoff_dialogs.h"

#include "app/bridges/sns_manager.h"
#include "app/bridges/utility_plugin.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "app/state/game_data.h"
#include "app/widgets/usable_button.h"
#include "online/connectors/handoff_code_connector.h"

// Takes any index and wraps it, but needs at least one page, as the remainder by 0 is undefined.
// Going back adds the page count less one, which keeps the unsigned index from passing below 0:
// with 4 pages, back from 0 gives 3, shown as "4 / 4".
void DialogCreateHandoffCode::SetViewPage(size_t _index) {
    m_NowPageIndex = _index % m_PageList.size();
    for (size_t i = 0; i < m_PageList.size(); ++i) m_PageList[i]->SetActive(i == m_NowPageIndex);
    m_PageIndex->text = fmt::format("{} / {}", m_NowPageIndex + 1, m_PageList.size());
}

void DialogCreateHandoffCode::PushCreateID() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    SetIsClosedHold(true);
    DialogManager::StartDialogCheckCreateHandoffCode();
}

void DialogCreateHandoffCode::PushInputID() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    SetIsClosedHold(true);
    DialogManager::StartDialogInputHandoffCode();
}

void DialogCreateHandoffCode::PushClose() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseDialog();
}

void DialogCheckCreateHandoffCode::PushYes() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // The dialog is not closed here; this handler only starts the request.
    HandoffCodeConnector::StartCreateHandoffCode();
}

void DialogCheckCreateHandoffCode::PushNo() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseDialog();
}

// Sets the field as well as the button, so the empty code from Init also clears what was typed
// before.
void DialogInputHandoffCode::CheckSend(const std::string& _code) {
    m_IsSendOK = !_code.empty();
    m_CodeInput->SetValue(_code);
    ShowUsable(m_ButtonSend, m_ButtonSendText, m_IsSendOK);
}

void DialogInputHandoffCode::PushButtonSend() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    if (m_IsSendOK) HandoffCodeConnector::StartHandoff(m_CodeInput->Value());
}

void DialogInputHandoffCode::PushButtonClose() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseDialog();
}

void DialogShowHandoffCode::Init() { m_HandoffCodeView->text = GameData::TransferId(); }

void DialogShowHandoffCode::PushCopyHandoffCode() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Copies the text on view, so the player gets exactly the code that is shown.
    UtilityPlugin::CopyClipBoard(m_HandoffCodeView->text);
    SNSManager::AlertView("コピー", "引き継ぎIDをコピーしました。");
}
