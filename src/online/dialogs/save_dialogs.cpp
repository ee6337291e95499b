#include "online/dialogs/save_dialogs.h"

#include "app/event_system_monitor.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "editor/history/history_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "online/connectors/craft_data_connect_loader.h"
#include "online/display_text.h"

using namespace velmor::physics::craft;

namespace {

/// Makes the parts the current document, or tells the player that this cannot be done.
bool WriteDocument(const std::shared_ptr<Texture>& small, const std::shared_ptr<Texture>& large) {
    if (small && large && PartsManager::SavePartsList(ThumbnailData(*small), ThumbnailData(*large))) return true;
    DialogManager::StartDialogCommon("クラフトを最後まで読み込めていないため、\n保存できません。", {}, "とじる");
    return false;
}

void UploadPrivately(Action onSaved) {
    CraftDataConnectLoader::StartUploadCraftDataBeforeCheckAlreadyUpload(false, std::move(onSaved), {},
                                                                         *SceneVurizozData::IsSlotDataOverwrite);
}

void ShowSaved() {
    DialogManager::StartDialogCommon("保存しました", [] { HistoryManager::SetIsEdited(false); }, "とじる");
    *SceneVurizozData::IsSlotDataOverwrite = true;
}

}  // namespace

void DialogCheckSave::PushSave() {
    Click();
    if (WriteDocument(m_TextureSmall, m_TextureLarge))
        CraftDataConnectLoader::StartCheckNgword([] { UploadPrivately(ShowSaved); });
}

void DialogCheckSave::PushCancel() {
    Dismiss();
    DialogManager::StartSettings();
}

void DialogCheckReturn::PushSaveReturn() {
    Click();
    std::shared_ptr<Texture> small, large;
    Capture(small, &large);
    if (!WriteDocument(small, large)) return;
    UploadPrivately([] {
        CraftStateManager::SetPlayMode(PLAY_MODE::MENU);
        GotoMainMenu();
    });
}

void DialogCheckReturn::PushNotSaveReturn() {
    Click();
    GotoMainMenu();
}

void DialogCheckReturn::GotoMainMenu() {
    EventSystemMonitor::SetActive(false);
    CraftModeUIManager::LeaveToMenu();
}

void DialogCheckOverwrite::Init() {
    m_SlotNo->text = fmt::format("(スロット番号{})", SlotNumberText(*SceneVurizozData::SelectSaveSlotID));
}

void DialogCheckOverwrite::SetNextConnectParam(bool _public, Action _successfulAfter, Action _failAfter) {
    m_IsPublic = _public;
    m_SuccessfulAfter = std::move(_successfulAfter);
    m_FailAfter = std::move(_failAfter);
}

void DialogCheckOverwrite::PushYes() {
    Click();
    CraftDataConnectLoader::StartUploadCraftData(m_IsPublic, m_SuccessfulAfter, m_FailAfter);
}
