/*
 * Plays one downloaded craft, from the fade-in until the player is back in the menu. OnStart
 * places the buttons and passes control to Begin through the fade's callback; Begin registers the
 * two clear callbacks and then starts the download. PlayDownloaded puts the answer's craft into
 * PhysicsPersonalManager and has its parts loaded. A clear ends in AfterCleared, which either
 * leaves at once or resets the field and lets StoreClear update and upload the same document.
 */
#include "craft/play/physics_play_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "app/fade_manager.h"
#include "app/sound_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "app/widgets/mode_screen.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/capture_manager.h"
#include "online/webapi/call_web_api.h"
#include "online/webapi/craft_endpoints.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

void LeaveToMenu() { FadeManager::StartFadeOut(CraftStateManager::EnterMenu); }

void TellAndLeave(const char* message) { DialogManager::StartDialogCommon(message, LeaveToMenu, "とじる"); }

bool IsOk(const WebApiResponse& answer) { return answer.GetLastErrorCode() == BrixWebApiErrorCode::OK; }

void PlayDownloaded(const CraftDataResponse& answer) {
    // A failed answer ends here, before its CraftData is used, and closing the dialog leads to the
    // menu.
    if (!IsOk(answer)) return TellAndLeave("クラフトデータの取得に失敗しました。");
    (*SceneVurizozData::SlotData)->AppVersion = answer.CraftData->Appversion();
    PhysicsPersonalManager::UpDateEditData(answer.CraftData);
    PartsManager::LoadPhysicsPartsList();
}

// Both outcomes end in LeaveToMenu, so a failed upload doesn't keep the player in the scene.
void ReportUpload(const WebApiResponse& answer) {
    TellAndLeave(IsOk(answer) ? "クリア情報を更新しました" : "クリア情報を更新に失敗しました。");
}

}  // namespace

void PhysicsPlayManager::OnStart() {
    // A quarter of the spare width is the middle of one side margin when the field is centred:
    // with 400 units to spare, each margin is 200 wide and the inset 100.
    const float inset = (m_Canvas->Size().x - ModeScreen::kFieldWidth) / 4;
    m_ButtomRetryRT->SetAnchoredX(inset);
    m_ButtomExitRT->SetAnchoredX(-inset);
    PhysicsPersonalManager::ReportLoadFailuresBy(TellAndLeave);
    GoalManager::HideGoalWall();
    FadeManager::StartFadeIn([self = Ref(this)] { self->Begin(); });
}

void PhysicsPlayManager::Begin() {
    PhysicsPersonalManager::SetProcessCleared([] {
        SoundManager::StopBGM();
        SoundManager::PlaySE(SoundManager::kClearSE);
    });
    // Registered before the download starts, so both callbacks are in place by the time a craft
    // can be played.
    PhysicsPersonalManager::SetProcessAfterCleared([self = Ref(this)] { self->AfterCleared(); });
    StartTask(DownloadOwnCraftData((*SceneVurizozData::SlotData)->SlotNo));
}

Task PhysicsPlayManager::DownloadOwnCraftData(int32_t _slotNo) {
    BrixWebApiDownloadOwnSlotRequest request;
    request.SlotNo = _slotNo;
    return CallWebApi<BrixWebApiDownloadOwnSlot>(request, kIndicator, PlayDownloaded);
}

void PhysicsPlayManager::PushRetry() {
    if (CraftStateManager::PlayMode() != PLAY_MODE::PHYSICS) return;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    PhysicsPersonalManager::ResetPhysics();
}

void PhysicsPlayManager::PushExit() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    LeaveToMenu();
}

void PhysicsPlayManager::AfterCleared() {
    // A slot that already has its clear needs neither new thumbnails nor an upload.
    if ((*SceneVurizozData::SlotData)->ClearFlag) return LeaveToMenu();
    // PushRetry acts only in PHYSICS mode, so from here on it can't start a second reset while the
    // clear is being stored.
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
    PartsManager::SetIsStartRigidBodySleep(true);
    PhysicsPersonalManager::ResetPhysics([self = Ref(this)] { self->StartTask(self->StoreClear()); });
}

Task PhysicsPlayManager::StoreClear() {
    CaptureManager::Image small, large;
    CaptureManager::GetCaptureSmall(small);
    CaptureManager::GetCaptureLarge(large);
    // Thumbnails and cleared flag go into the document before UploadCraftData puts that document
    // into its request.
    PhysicsPersonalManager::EditData()->UpdateThumbnail(*small, *large);
    PhysicsPersonalManager::EditData()->UpDateCleared(true);
    StartTask(UploadCraftData());

    // The build that called this goes on to start a play, and a goal that holds from the start would clear it again.
    co_await NextFrame();
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
}

Task PhysicsPlayManager::UploadCraftData() {
    BrixWebApiUploadCraftDataRequest request;
    request.SlotNo = *SceneVurizozData::SelectSaveSlotID;
    request.CraftData = PhysicsPersonalManager::EditData();
    request.PublicFlag = false;
    return CallWebApi<BrixWebApiUploadCraftData>(request, kIndicator, ReportUpload);
}
