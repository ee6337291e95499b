/*
 * Takes the app from launch to the main menu. InitializeProcess is one coroutine that settles the
 * account, fetches the master data and the user's name, downloads the content and then sets off
 * the start animation. The web calls leave their results in the preferences and in GameData, and a
 * failed one sets m_IsWebapiFailed, which InitializeProcess checks between its steps. GotoMainMenu
 * enters the menu only with consent, which a player without it gives by having a user name
 * accepted.
 */
#include "shell/title/title_manager.h"

#include "app/bridges/interstitial_ad.h"
#include "app/bridges/sns_manager.h"
#include "app/bridges/system_language_manager.h"
#include "app/bridges/utility_plugin.h"
#include "app/dialogs/dialog_manager.h"
#include "app/fade_manager.h"
#include "app/state/game_data.h"
#include "app/state/scene_vurizoz_data.h"
#include "app/state/thumbnail_cache.h"
#include "craft/craft_state_manager.h"
#include "engine/io/preferences.h"
#include "engine/ui/animator.h"
#include "online/banned_word_notice.h"
#include "online/connectors/handoff_code_connector.h"
#include "online/slots/save_slot_check.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/call_web_api.h"
#include "online/webapi/master_endpoints.h"
#include "online/webapi/preference.h"
#include "platform/links.h"
#include "resman/resource_downloader.h"
#include "shell/title/rule_consent.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;
using Code = BrixWebApiErrorCode;

namespace {

constexpr char BRIX_STORE_PAGE[] = "links.store";

void ShowQuitDialog() { DialogManager::StartDialogCommon("アプリ終了", Scenes::Quit, "OK"); }

void ShowNameTooLong() { DialogManager::StartDialogCommon("ユーザー名は32文字以内で入力して下さい", {}, "とじる"); }

}  // namespace

void TitleManager::OnCreate() {
    m_Instance = this;
    SNSManager::Initialize();
    UtilityPlugin::Initialize();
}

void TitleManager::OnStart() {
    FadeManager::RemoveFade();
    m_AppVersionText->text = "Ver. " + UtilityPlugin::GetApplicationVersionName();
    StartTask(InitializeProcess());
}

void TitleManager::OnDestroy() {
    // Leaving while the download question is open means the download was not agreed to, so the
    // temporary asset information is removed.
    if (m_Downloader && m_ShowDownloadCautionDialog) m_Downloader->DeleteAllAssetInformationTmpFile();
}

// Loads the title scene again, so the start-up runs from its beginning.
void TitleManager::Restart() {
    FadeManager::StartFadeOut([] { Scenes::Load(kScene); });
}

void TitleManager::SetIsHandoffReset(bool _isReset) {
    if (m_Instance) m_Instance->m_IsHandoffReset = _isReset;
}

Task TitleManager::InitializeProcess() {
    co_await SyncICloudData();
    m_IsRuleConsent = RuleConsent::IsGiven();

    co_await SettleAccount();
    // Either a restart or the hand-off code's dialog has taken over, or the quit dialog is up.
    if (m_IsStopped || m_IsWebapiFailed) co_return;
    co_await ExecGetMasterVersion();
    // Before the notice of a new version, which would replace the quit dialog and leave nothing to tap.
    if (m_IsWebapiFailed) co_return;
    // The flag was stored by the call just above, so the two cannot change places.
    if (GameData::UpdateFlag() == 1) co_await ShowUpdateAnnounceDialog();
    co_await ExecGetAssetBundleBaseURL();
    if (m_IsWebapiFailed) co_return;
    // Needs no check afterwards, since its outcome does not stop the start-up.
    co_await ExecFinishHandOff();
    co_await ExecGetCategoryTagList();
    if (m_IsWebapiFailed) co_return;
    co_await GetUserData();
    if (m_IsWebapiFailed) co_return;

    m_Downloader = Object::Create("ResourceDownloader")->Add<ResourceDownloader>();
    co_await DownloadAction();
    DialogManager::CloseConnecting();
    co_await SystemLanguageManager::InitData();

    object()->Get<Animator>()->SetTrigger("Start");
    ad::InterstitialAdManager::Instance().Init();
}

// Waits for one frame and does nothing else.
Task TitleManager::SyncICloudData() { co_await NextFrame(); }

// Leaves the device with a usable account or stops the start-up. A new device registers, unless a
// hand-off has taken an account over, in which case the title restarts. A known device signs in,
// unless its transfer id is still there after the question, in which case the code is shown again.
Task TitleManager::SettleAccount() {
    // Read before the question, because a hand-off may store an account in the meantime.
    const bool isNewDevice = !BrixWebApiPreference::UserId();
    if (isNewDevice || !GameData::TransferId().empty()) co_await AskForHandoffCode();

    // Also when only the finishing step failed: a new account must not replace the one that was taken over.
    if (isNewDevice && (m_IsHandoffReset || HandoffCodeConnector::Instance()->IsHandoffFinish())) {
        m_IsStopped = true;
        co_return Restart();
    }
    // The transfer id is read a second time, since it may have been cleared while the dialog was
    // open.
    if (!isNewDevice && !GameData::TransferId().empty()) {
        m_IsStopped = true;
        co_return DialogManager::StartDialogShowHandoffCode();
    }
    // A take-over stores the consent after it was read, whether or not the old device could be signed out.
    m_IsRuleConsent |= HandoffCodeConnector::Instance()->IsHandoffFinish();
    DialogManager::StartConnectting();
    co_await (isNewDevice ? ExecRegisterUserAccount() : ExecAuthUserAccount());
}

Task TitleManager::AskForHandoffCode() {
    DialogManager::StartDialogInputHandoffCode();
    // After a retry question no dialog is showing, yet the hand-off goes on.
    co_await WaitUntil([connector = HandoffCodeConnector::Instance()] {
        return connector->IsHandoffFinish() || (DialogManager::IsClose() && !connector->IsHandoffRunning());
    });
}

// The common check of the start-up's answers: an error marks the start-up as failed and leaves the
// player with the quit dialog.
bool TitleManager::Succeeded(int32_t _code) {
    if (_code == Code::OK) return true;
    m_IsWebapiFailed = true;
    ShowQuitDialog();
    return false;
}

Task TitleManager::ExecRegisterUserAccount() {
    return CallWebApi<BrixWebApiRegisterUserAccount>({}, kNoIndicator, [this](const auto& answer) {
        if (Succeeded(answer.GetLastErrorCode()))
            BrixWebApiPreference::SetIdentity(answer.UserId, answer.UUID, answer.DisplayId);
    });
}

Task TitleManager::ExecAuthUserAccount() {
    BrixWebApiAuthUserAccountRequest request;
    request.UUID = BrixWebApiPreference::UUID();
    return CallWebApi<BrixWebApiAuthUserAccount>(request, kNoIndicator, [this](const auto& answer) {
        // Does not count as a failure: the notice appears, the stored ids stay as they are, and
        // the start-up goes on.
        if (answer.GetLastErrorCode() == Code::ERROR_USER_NAME_LENGTH) return ShowNameTooLong();
        if (!Succeeded(answer.GetLastErrorCode())) return;
        BrixWebApiPreference::SetUserIdAsInteger(answer.UserId);
        BrixWebApiPreference::SetDisplayId(answer.DisplayId);
    });
}

Task TitleManager::ExecGetMasterVersion() {
    return CallWebApi<BrixWebApiMasterVersionInfo>({}, kNoIndicator, [this](const auto& answer) {
        if (!Succeeded(answer.GetLastErrorCode())) return;
        BrixWebApiPreference::SetReviewModeFlag(answer.ReviewModeFlag);
        GameData::SetUpdateFlag(answer.AnnounceUpdateFlag);
        GameData::SetShowMirrativFlag(answer.ShowMirrativFlag);
    });
}

Task TitleManager::ShowUpdateAnnounceDialog() {
    // Starts as false, and is shared because the dialog's callback and the wait below both need
    // it.
    const auto isPutOff = std::make_shared<bool>();
    // Does not set the flag, so the start-up stays where it is while the store opens and the app
    // quits.
    const auto update = [] {
        platform::Links::OpenSetting(BRIX_STORE_PAGE);
        Scenes::Quit();
    };
    DialogManager::StartDialogCommon(
        "新しいバージョンがあります。", {}, {}, update, "更新する", [isPutOff] { *isPutOff = true; }, "後で");
    co_await WaitUntil([isPutOff] { return *isPutOff; });
}

Task TitleManager::ExecGetAssetBundleBaseURL() {
    return CallWebApi<BrixWebApiMasterAssetBundleBaseUrl>({}, kNoIndicator, [this](const auto& answer) {
        if (Succeeded(answer.GetLastErrorCode())) GameData::SetAssetBundleBaseURL(answer.BaseURL);
    });
}

// Sends the request that a hand-off left behind, if there is one. A stored request that cannot be
// read is logged and skipped, and the answer is ignored, so neither keeps the player out.
Task TitleManager::ExecFinishHandOff() {
    std::optional<BrixWebApiFinishHandOffRequest> pending;
    try {
        pending = BrixWebApiPreference::DeSerializeWebApi<BrixWebApiFinishHandOffRequest>(GameData::FINISH_HANDOFF);
    } catch (const JsonError& error) {
        Log::Warning("The pending hand-off request cannot be read: {}", error.what());
    }
    // Stands outside the try block, since a coroutine cannot await inside a handler and only the
    // reading is meant to be caught.
    if (pending) co_await CallWebApi<BrixWebApiFinishHandOff>(*pending, kNoIndicator, [](const auto&) {});
}

Task TitleManager::ExecGetCategoryTagList() {
    return CallWebApi<BrixWebApiGetCategoryTagList>({}, kNoIndicator, [this](const auto& answer) {
        if (Succeeded(answer.GetLastErrorCode())) CategoryTagManager::SetTagList(answer.TagDataList);
    });
}

// Comes after SettleAccount because it asks with the stored user id; without one it asks with 0.
Task TitleManager::GetUserData() {
    BrixWebApiGetUserDataRequest request;
    request.TargetUserID = static_cast<int32_t>(BrixWebApiPreference::UserIdAsInteger().value_or(0));
    return CallWebApi<BrixWebApiGetUserData>(request, kNoIndicator, [this](const auto& answer) {
        if (Succeeded(answer.GetLastErrorCode())) *SceneVurizozData::UserName = answer.UserData.Name;
    });
}

// Without consent this only opens the user information dialog. It is entered again from
// ExecUpDataUserInformation once the name has been accepted, and then goes through to the menu.
void TitleManager::GotoMainMenu() {
    DeleteThumbnailCache();
    if (!m_IsRuleConsent) return DialogManager::StartDialogUpDataUserInfoTitle();

    *SceneVurizozData::SelectSaveSlotID = 0;
    FadeManager::StartFadeOut([] {
        *SceneVurizozData::NextMenuPage = define::MENU_PAGE::CRAFT;
        CraftStateManager::EnterMenu();
    });
}

void TitleManager::DeleteThumbnailCache() {
    // The keys come from the slot numbers in the list, so the list itself must be deleted last.
    for (const ThumbnailCacheData& entry : GameData::ThumbnailCacheInfo().List)
        Preferences::DeleteKey(SaveSlotCheck::CacheKey(entry.SlotNo));
    GameData::DeleteThumbnailCacheInfo();
}

void TitleManager::StartUserNameUpDate(const std::string& _userName) {
    // Does nothing when no title is there to run the task.
    if (m_Instance) m_Instance->StartTask(m_Instance->ExecUpDataUserInformation(_userName));
}

Task TitleManager::ExecUpDataUserInformation(const std::string& _userName) {
    BrixWebApiUpDateUserInformationRequest request;
    request.UserName = _userName;
    // The callback holds its own copy of the name, because the answer comes after this function
    // has returned.
    return CallWebApi<BrixWebApiUpDateUserInformation>(request, kIndicator, [this, _userName](const auto& answer) {
        switch (answer.GetLastErrorCode()) {
            case Code::OK:
                // Must be set before GotoMainMenu, which would otherwise open the dialog again.
                m_IsRuleConsent = true;
                RuleConsent::Give(BrixWebApiPreference::UUID().value_or(""));
                *SceneVurizozData::UserName = _userName;
                return GotoMainMenu();
            // A name that is too long or contains a banned word leaves the consent ungiven, so the
            // player can send another.
            case Code::ERROR_USER_NAME_LENGTH:
                return ShowNameTooLong();
            case Code::ERROR_NG_WORD:
                return ShowBannedWord();
            // Shows the dialog directly, without the failure flag, which only the start-up's steps
            // look at.
            default:
                return ShowQuitDialog();
        }
    });
}
