/*
 * Uploads the edited craft, or replaces it with a downloaded one, from a panel on the settings
 * dialog. Both requests go through Ask, which closes the settings, parks the panel in m_Away and
 * puts a question. YES starts a task on the parked panel; NO, or the OK of a plain report, opens
 * the settings again, where PlaceOn takes the panel back. A successful download first rebuilds the
 * parts and waits for craft mode.
 */
#include "devtools/debug_settings_ui.h"

#include <charconv>

#include "app/dialogs/dialog_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/goal_manager.h"
#include "craft/resource_paths.h"
#include "editor/capture_manager.h"
#include "editor/history/history_manager.h"
#include "editor/panels/settings/setting_audio.h"
#include "editor/panels/settings/settings_ui_manager.h"
#include "online/webapi/call_web_api.h"
#include "online/webapi/craft_endpoints.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

// By default OK leads back to the settings, so that the parked panel has a dialog to return to.
void Report(const std::string& message, const Action& then = DialogManager::StartSettings) {
    DialogManager::StartDialogCommon(message, then, "OK");
}

/// Tells whether the call has failed, and if so reports it.
bool ReportFailure(const WebApiResponse& answer) {
    const int32_t code = answer.GetLastErrorCode();
    if (code != BrixWebApiErrorCode::OK) Report(fmt::format("失敗しました。\nエラーコード：{}", code));
    return code != BrixWebApiErrorCode::OK;
}

// The parts are sorted for the pictures and then sorted back before saving, even if a capture
// failed. Both images are dereferenced only once both captures have succeeded, and without them
// nothing is saved.
bool SaveWithThumbnails() {
    CaptureManager::Image small, large;
    PartsManager::SortPartsToCapture();
    const bool isCaptured = CaptureManager::GetCaptureSmall(small) && CaptureManager::GetCaptureLarge(large);
    PartsManager::SortParts();
    return isCaptured && PartsManager::SavePartsList(ThumbnailData(*small), ThumbnailData(*large));
}

}  // namespace

void DebugSettingsUI::PlaceOn(SettingsUIManager& _dialog) {
    // Taking the panel out of m_Away means that it is placed once; the next dialog gets a new one
    // unless Ask has parked it again.
    const Ref<DebugSettingsUI> away = std::exchange(m_Away, nullptr);
    if (!away) {
        _dialog.m_DebugSettingsUI = Instantiate(define::CraftPrefabPath::DEBUG_SETTINGS_UI, _dialog.object());
        return;
    }
    away->area()->SetParent(_dialog.area());
    away->m_Parant->SetActive(true);
    _dialog.m_DebugSettingsUI = away->object();
}

void DebugSettingsUI::OnCreate() {
    // The toggle shows the opposite of the stored flag: a start with sleeping bodies appears as
    // off. ChangeDebugToggleValue negates it again, so the two must change together.
    m_DebugmRigidBodySleep->SetOn(!PartsManager::IsStartRigidBodySleep());
    for (const auto& button : {m_DebugLoadStaffroll, m_DebugOutputStaffroll, m_DebugSettingStaffroll})
        button->SetActive(false);
}

void DebugSettingsUI::ChangeDebugToggleValue() {
    PartsManager::SetIsStartRigidBodySleep(!m_DebugmRigidBodySleep->IsOn());
}

void DebugSettingsUI::Ask(const std::string& _question, const Action& _yes) {
    // The dialog goes as if by its close button.
    if (!SettingsUIManager::CanExit()) return;
    SettingAudio::OnClose();

    PartsManager::DeselectParts();
    m_Parant->SetActive(false);
    // The panel is a child of the settings dialog, so two steps up is that dialog's parent. This
    // must come before the question opens, or the panel would go away with the dialog.
    area()->SetParent(area()->Parent()->Parent());
    m_Away = this;
    DialogManager::StartDialogCommon(_question, {}, {}, _yes, "YES", DialogManager::StartSettings, "NO");
}

void DebugSettingsUI::PushDebugCraftDataUpLoad() {
    Ask("現在の状態をアップロードしますか？", [self = Ref(this)] { self->StartTask(self->DebugUpload()); });
}

Task DebugSettingsUI::DebugUpload() {
    // A failed capture or save ends here, and nothing is sent.
    if (!SaveWithThumbnails()) co_return Report("失敗しました。");
    BrixWebApiUploadCraftDataRequest request;
    request.SlotNo = *SceneVurizozData::SelectSaveSlotID;
    request.CraftData = PhysicsPersonalManager::EditData();
    request.PublicFlag = false;
    co_await CallWebApi<BrixWebApiUploadCraftData>(request, kIndicator, [](const auto& answer) {
        if (!ReportFailure(answer)) Report(fmt::format("成功しました。\nクラフトID：{}", answer.CraftID));
    });
}

void DebugSettingsUI::PushDebugCraftDataDownLoad() {
    const std::string text = m_CraftIDInput->Value();
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number. "12a" stops at the "a", an empty text gives an error, and
    // so does 3000000000, which does not fit 32 bits; "-5" passes.
    if (error != std::errc() || end != text.data() + text.size()) return;
    Ask("CraftID : " + text + "\nダウンロードしますか？",
        [self = Ref(this), id] { self->StartTask(self->DebugDownload(id)); });
}

Task DebugSettingsUI::DebugDownload(int32_t _craftId) {
    BrixWebApiDebugCraftDownloadRequest request;
    request.CraftID = _craftId;
    co_await CallWebApi<BrixWebApiDebugCraftDownload>(request, kIndicator, [self = Ref(this)](const auto& answer) {
        // A failed call leaves the history, the cleared mark and the edited craft untouched.
        if (ReportFailure(answer)) return;
        HistoryManager::ResetHistory();
        // It was the old craft that had been cleared.
        GoalManager::SetIsCleared(false);
        PhysicsPersonalManager::UpDateEditData(answer.CraftData);
        Report("成功しました。", [self] { self->StartTask(self->ShowDownloadedCraft()); });
    });
}

Task DebugSettingsUI::ShowDownloadedCraft() {
    // Leaves craft mode before loading; otherwise the wait below could end at once on the old
    // mode.
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
    PartsManager::LoadCraftPartsList();
    // Any earlier, the loading indicator would push the settings aside, or they would show the old goal.
    co_await WaitUntil([] { return CraftStateManager::PlayMode() == PLAY_MODE::CRAFT; });
    DialogManager::StartSettings();
}
