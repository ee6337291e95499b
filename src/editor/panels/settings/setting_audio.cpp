/*
 * Lets the user try out tracks and then keep or drop the choice. OnEnable notes the opening track
 * in initialUuid, and each choice goes to currentUuid and is played. The craft's own track,
 * currentBGMUuid in CraftBGMManager, takes the choice only through UpdatePartsParam or
 * KeepPreview, while OnClose plays the opening track again.
 */
#include "editor/panels/settings/setting_audio.h"

#include "editor/craft_bgm_manager.h"
#include "editor/panels/settings/settings_ui_manager.h"

namespace {

/// The task is the manager's, as the track may take longer to load than the dialog to close.
void PlayAfterClosing(const std::string& uuid) {
    const Ref<CraftBGMManager> music = CraftBGMManager::Instance();
    music->StartTask(music->Play(uuid));
}

}  // namespace

void SettingAudio::OnEnable() {
    CraftBGMManager& music = *CraftBGMManager::Instance();
    // The craft's own track comes first: it may be loading still, or have failed to.
    const CraftBGMManager::Track own = music.LoadAudioInformation(music.currentBGMUuid);
    const std::string& label = (own ? own : music.currentAudio)->label;
    std::vector<std::string> labels;
    for (const CraftBGMManager::Track& track : music.GetList()) labels.push_back(track->label);
    // With no tracks listed there is no label to look up, so the identifiers stay as they are.
    if (!labels.empty()) music.currentBGMUuid = currentUuid = initialUuid = CraftBGMManager::GetBGMIdFromLabel(label);
    dropDown->SetOptions(std::move(labels));
    dropDown->Select(label);
    defaultLabel->text = label;
    // Lowered last, so that filling the drop-down is still set-up and not a choice.
    m_IsInit = false;
}

void SettingAudio::ChangeBGMValue() {
    if (!AcceptChange()) return;
    currentUuid = CraftBGMManager::GetBGMIdFromLabel(dropDown->Caption());
    StartTask(PlayBGMImpl());
}

Task SettingAudio::PlayBGMImpl() {
    indicator->SetActive(true);
    {
        // This count must be released before CanExit is asked below, or the preview would keep its
        // own indicator lit. A second preview that is still loading does keep it lit.
        const ScopedCount loading = SettingsUIManager::ForbidExit();
        co_await CraftBGMManager::Instance()->Play(currentUuid);
    }
    indicator->SetActive(!SettingsUIManager::CanExit());
}

void SettingAudio::OnClose() {
    if (instance) PlayAfterClosing(instance->initialUuid);
}

void SettingAudio::KeepPreview() {
    CraftBGMManager& music = *CraftBGMManager::Instance();
    // If some other track is the current one, the choice is not playing and the craft's track
    // stays as it was.
    if (instance && instance->currentUuid == music.currentAudio->uuid) music.currentBGMUuid = instance->currentUuid;
}

bool SettingAudio::UpdatePartsParam() {
    if (!instance) return false;
    std::string& craftTrack = CraftBGMManager::Instance()->currentBGMUuid;
    const bool changed = instance->currentUuid != instance->initialUuid;
    if (changed) craftTrack = instance->currentUuid;
    PlayAfterClosing(craftTrack);
    return changed;
}
