/*
 * Switches the statistics page between its two tabs and runs the requests behind them. Choosing a
 * tab hides the other view, then shows its own if that has data, or else starts the fetch that
 * fills it. The static entry points act on the page in m_Instance and do nothing without one. A
 * rename goes from DialogUpDateUserName through UpDateUserName and, once accepted, on to
 * FetchProfile.
 */
#include "online/statistics/ranking_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "app/widgets/tabs.h"
#include "app/widgets/usable_button.h"
#include "online/banned_word_notice.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/call_web_api.h"
#include "online/webapi/craft_endpoints.h"
#include "online/webapi/preference.h"

using namespace velmor::physics::craft::webapi;
using Code = BrixWebApiErrorCode;

// Only marks the first tab. The state stays CONNECTTING, so a press on either tab still counts as
// a change.
void RankingManager::OnStart() { ShowSelectedTab(m_ButtonList, 0); }

void RankingManager::ChangeStateUserRanking() {
    if (!m_Instance) return;
    m_Instance->m_State = RANKING_STATE::USER;
    m_Instance->m_CraftData->object()->SetActive(false);
    if (m_Instance->m_UserData->IsInitialized())
        m_Instance->m_UserData->object()->SetActive(true);
    else
        m_Instance->StartTask(m_Instance->FetchProfile());
}

void RankingManager::ChangeStateCraftRanking() {
    if (!m_Instance) return;
    m_Instance->m_State = RANKING_STATE::CRAFT;
    m_Instance->m_UserData->object()->SetActive(false);
    if (m_Instance->m_CraftData->IsInitialized())
        m_Instance->m_CraftData->object()->SetActive(true);
    else
        m_Instance->StartTask(m_Instance->FetchCrafts());
}

void RankingManager::ChangeStateConnecting() {
    if (m_Instance) m_Instance->m_State = RANKING_STATE::CONNECTTING;
}

void RankingManager::PushUserData() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    if (m_State == RANKING_STATE::USER) return;
    ShowSelectedTab(m_ButtonList, 0);
    ChangeStateUserRanking();
}

void RankingManager::PushCraftRanking() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    if (m_State == RANKING_STATE::CRAFT) return;
    ShowSelectedTab(m_ButtonList, 1);
    ChangeStateCraftRanking();
}

void RankingManager::PushChangeName() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    DialogManager::StartDialogUpDataUserInfo();
}

Task RankingManager::FetchProfile() {
    BrixWebApiGetUserDataRequest request;
    // Without a stored id, the request carries 0.
    request.TargetUserID = static_cast<int32_t>(BrixWebApiPreference::UserIdAsInteger().value_or(0));
    return CallWebApi<BrixWebApiGetUserData>(request, kIndicator, [this](const auto& answer) {
        const bool isOk = answer.GetLastErrorCode() == Code::OK;
        // A failure hides the view. If it was never filled, IsInitialized stays false and the next
        // change to this tab asks again.
        m_UserData->object()->SetActive(isOk);
        if (!isOk) return;
        *SceneVurizozData::UserName = answer.UserData.Name;
        m_UserData->InitData(answer.UserData);
    });
}

// Takes two requests: the player's slots give the ids of the public crafts, and those ids give the
// details. With three slots of which one is public, the second request carries one id.
Task RankingManager::FetchCrafts() {
    BrixWebApiGetCraftDetailDataRequest details;
    co_await CallWebApi<BrixWebApiGetCraftList>({}, kIndicator, [&](const auto& answer) {
        if (answer.GetLastErrorCode() != Code::OK) return ShowListFailure();
        for (const auto& slot : answer.CraftSlotDataList)
            if (slot->PublicFlag) details.CraftIDList.push_back(static_cast<int32_t>(slot->CraftID));
    });
    // Empty after a failed first request as well as when nothing is public. Either way the view is
    // left uninitialized, so the tab can try again later.
    if (details.CraftIDList.empty()) co_return;

    co_await CallWebApi<BrixWebApiGetCraftDetailData>(details, kIndicator, [this](const auto& answer) {
        if (answer.GetLastErrorCode() != Code::OK) return ShowListFailure();
        // Shown before it is filled, so that the pass started by OnEnable finds an empty queue and
        // ends. In the other order, that pass and the one from InitData could work on the same
        // queue.
        m_CraftData->object()->SetActive(true);
        m_CraftData->InitData(answer.CraftDetailDataList);
    });
}

void RankingManager::ShowListFailure() {
    // Captures the view and not the page, as the dialog runs this later.
    const auto hideList = [list = m_CraftData] { list->object()->SetActive(false); };
    DialogManager::StartDialogCommon("リストの取得に失敗しました", hideList, "とじる");
}

void RankingManager::StartUserNameUpDate(std::string _userName) {
    if (m_Instance) m_Instance->StartTask(m_Instance->UpDateUserName(std::move(_userName)));
}

Task RankingManager::UpDateUserName(std::string _userName) {
    BrixWebApiUpDateUserInformationRequest request;
    request.UserName = std::move(_userName);
    return CallWebApi<BrixWebApiUpDateUserInformation>(request, kIndicator, [this](const auto& answer) {
        const int32_t code = answer.GetLastErrorCode();
        // A banned word gets its own notice, any other failure a common dialog. RemoveHoldDialog
        // is called for neither.
        if (code == Code::ERROR_NG_WORD) return ShowBannedWord();
        if (code != Code::OK) return DialogManager::StartDialogCommon("更新に失敗しました", {}, "とじる");
        DialogManager::RemoveHoldDialog();
        // The name is fetched again, so the label, GetUserName and SceneVurizozData all take it
        // from the server's record.
        StartTask(FetchProfile());
    });
}

void DialogUpDateUserName::Init() {
    m_EditName->SetValue(RankingManager::GetUserName());
    // Called by hand so that the button matches the name just filled in; an empty one makes it
    // unusable.
    EndEditUserName();
}

void DialogUpDateUserName::EndEditUserName() {
    m_isGotoMain = !m_EditName->Value().empty();
    ShowUsable(m_ButtonChange, m_ButtonChangeText, m_isGotoMain);
}

void DialogUpDateUserName::PushButtonChange() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    if (!m_isGotoMain) return;
    // The hold must be set before the request starts, since its answer ends the hold.
    SetIsClosedHold(true);
    RankingManager::StartUserNameUpDate(m_EditName->Value());
}

void DialogUpDateUserName::PushButtonClose() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseDialog();
}
