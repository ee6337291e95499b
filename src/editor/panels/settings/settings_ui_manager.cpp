/*
 * Runs the settings dialog: fills its panels, and on leaving either applies or drops what they
 * hold. Each button first passes ClickIfCanExit, so nothing happens while leaving is forbidden, as
 * during the load of a music preview. OK and Save go through UpdateSetting, which applies all
 * three panels and records them as one history step. The panels must be read before the dialog
 * closes or gives way to another.
 */
#include "editor/panels/settings/settings_ui_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/craft_bgm_manager.h"
#include "editor/history/history_manager.h"
#include "editor/panels/settings/setting_audio.h"
#include "editor/panels/settings/settings_clear_condition.h"
#include "editor/panels/settings/settings_floor.h"

using namespace velmor::physics::craft;

void SettingsUIManager::Init() {
    const float height = area()->Size().y;
    // At a height of 200 both buttons are 100 high, with OK at -50 and Cancel at 50.
    for (const auto& [button, y] : {std::pair{m_ButtonOk, -height / 4}, {m_ButtonCancel, height / 4}}) {
        button->SetHeight(height / 2);
        button->SetAnchoredPosition({50, y});
    }
    SettingsFloor::SetParam();
    SettingsClearCondition::SetParam();
}

bool SettingsUIManager::ClickIfCanExit() {
    if (CanExit()) Click();
    return CanExit();
}

void SettingsUIManager::PushButtonOK() {
    // The click sounds even if OK is not offered, but then nothing is applied or closed.
    if (!ClickIfCanExit() || !IsOkOffered()) return;
    UpdateSetting();
    RemoveDebugSettings();
    CloseDialog();
}

void SettingsUIManager::PushButtonClose() {
    if (!ClickIfCanExit()) return;
    SettingAudio::OnClose();
    RemoveDebugSettings();
    CloseDialog();
}

void SettingsUIManager::PushButtonSave() {
    if (!ClickIfCanExit()) return;
    // Applied before the save dialog starts, so that the craft already has the new settings by
    // then.
    UpdateSetting();
    RemoveDebugSettings();
    DialogManager::StartDialogCheckSave();
}

void SettingsUIManager::PushButtonAllDelete() {
    if (!ClickIfCanExit()) return;
    // Only the music is kept on this way out; edits to the goal and the walls are not applied.
    SettingAudio::KeepPreview();
    RemoveDebugSettings();
    DialogManager::StartDialogCheckAllDelete();
}

void SettingsUIManager::UpdateSetting() {
    // Taken before the panels write, as history needs the state on both sides of the change.
    const Json goal = GoalManager::ToJSON(), walls = FloorManager::ToJSON(), music = CraftBGMManager::ToJSON();
    bool changed = SettingsClearCondition::UpdatePartsParam();
    // Uses |= because a short-circuiting || would skip the remaining panels once one had changed.
    changed |= SettingsFloor::UpdatePartsParam();
    changed |= SettingAudio::UpdatePartsParam();
    OfferOk(false);
    if (changed)
        HistoryManager::SetHistorySetting(goal, walls, music, GoalManager::ToJSON(), FloorManager::ToJSON(),
                                          CraftBGMManager::ToJSON());
}

void DialogCheckAllDelete::PushDelete() {
    PartsManager::AllDeleteParts();
    // Deleting ends like cancelling: sound, close, and back to the settings.
    PushCancel();
}

void DialogCheckAllDelete::PushCancel() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseDialog();
    DialogManager::StartSettings();
}
