/*
 * Lets the player start once a name is entered and the toggle is on. Every edit and toggle change
 * runs the same check, which stores the answer and updates the start button; the start handler
 * goes by that stored answer.
 */
#include "shell/account/dialog_up_date_user_name_to_title.h"

#include "app/sound_manager.h"
#include "app/widgets/usable_button.h"
#include "platform/links.h"
#include "shell/title/title_manager.h"

void DialogUpDateUserNameToTitle::Init() {
    // Consent has to be given afresh each time the dialog is set up.
    m_Toggle->SetOn(false);
    CheckGotoMain();
}

void DialogUpDateUserNameToTitle::CheckGotoMain() {
    m_isGotoMain = m_Toggle->IsOn() && !m_EditName->Value().empty();
    ShowUsable(m_ButtonStart, m_ButtonStartText, m_isGotoMain);
}

void DialogUpDateUserNameToTitle::EndEditUserName() { CheckGotoMain(); }

void DialogUpDateUserNameToTitle::ChangeToggleValue() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CheckGotoMain();
}

void DialogUpDateUserNameToTitle::PushButtonRule() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    platform::Links::OpenSetting("links.terms");
}

void DialogUpDateUserNameToTitle::PushButtonStart() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // The sound answers the press in either case, but without both name and consent nothing is
    // sent.
    if (!m_isGotoMain) return;
    SetIsClosedHold(true);
    TitleManager::StartUserNameUpDate(m_EditName->Value());
}
