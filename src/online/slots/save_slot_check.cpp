/*
 * Binds one save slot's record to its button, marks and picture. InitSaveSlot finds the record and
 * draws the slot's state. The picture comes later, from the preferences through IsCachedThumbnail
 * or from a caller through SetThumbnail, and both end in ShowThumbnail. A tap notes the slot in
 * SceneVurizozData before the dialog or the craft scene takes over. OnCreate must have found the
 * widgets before the rest can run.
 */
#include "online/slots/save_slot_check.h"

#include <algorithm>

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "app/state/game_data.h"
#include "app/state/scene_vurizoz_data.h"
#include "app/state/thumbnail_cache.h"
#include "engine/render/texture.h"
#include "online/display_text.h"
#include "online/slots/leave_menu.h"
#include "shell/menu/main_menu_manager.h"

using namespace velmor::physics::craft;

namespace {

// A cached picture counts only if the index entry for this slot number agrees in craft, app
// version and upload time. A new upload to the same slot changes the time, so the old picture no
// longer matches.
bool IsIndexed(const CraftSlotData& slot) {
    const auto& index = GameData::ThumbnailCacheInfo().List;
    const auto entry = std::ranges::find(index, slot.SlotNo, &ThumbnailCacheData::SlotNo);
    return entry != index.end() && entry->CraftID == slot.CraftID && entry->AppVersion == slot.AppVersion &&
           entry->CreatedAd == slot.CreatedAd;
}

/// Null when there is none, or it is not a thumbnail's JSON.
SaveSlotCheck::Thumbnail StoredThumbnail(int32_t slotNo) {
    const std::optional<Json> json = ParseJson(GameData::GetPlayerPrefs(SaveSlotCheck::CacheKey(slotNo)));
    try {
        return json ? std::make_shared<ThumbnailData>(*json) : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

}  // namespace

void SaveSlotCheck::OnCreate() {
    m_Button = object()->Get<ui::Button>();
    m_ButtonImage = m_Button->graphic;
    m_CraftCapture = object()->FindChild("Capture/Image")->Get<ui::Image>();
    m_Connecting = object()->FindChild("Capture/Connecting");
    m_ClearedImage = object()->FindChild("Cleared")->Get<ui::Image>();
    m_IndexText = object()->FindChild("Index")->Get<ui::Text>();
    m_PublicState = object()->FindChild("Public");
    m_PublicStateText = m_PublicState->GetInChildren<ui::Text>(Search::All);
    m_Invitation = object()->FindChild("Invitation");
}

void SaveSlotCheck::InitSaveSlot(int32_t index, const CraftSlotData::List& list) {
    m_SlotID = index;
    m_IndexText->text = SlotNumberText(index);
    m_Button->onClick = [slot = Ref(this)] { slot->PushButtonGotoMain(); };
    const auto record = std::ranges::find(list, index, &CraftSlotData::SlotNo);
    // The record is shared with the list, not copied, so a thumbnail stored by ShowThumbnail is
    // seen by other holders too.
    m_SlotData = record == list.end() ? nullptr : *record;
    UpDataSlot();
    if (!m_SlotData) ShowEmpty();
}

void SaveSlotCheck::ShowEmpty() const {
    m_CraftCapture->SetEnabled(false);
    m_ButtonImage->sprite = Resources::Load<Sprite>(kEmptySprite);
    m_Connecting->SetActive(false);
    m_Invitation->SetActive(true);
}

void SaveSlotCheck::UpDataSlot() {
    const bool isPublic = m_SlotData && m_SlotData->PublicFlag;
    m_ClearedImage->object()->SetActive(m_SlotData && m_SlotData->ClearFlag);
    m_PublicState->SetActive(isPublic);
    // The label keeps its old text here, as its parent has just been hidden.
    if (!isPublic) return;
    if (const auto release = ReleaseOf(m_SlotData->ReleaseState)) m_PublicStateText->text = ReleaseLabel(*release);
}

// Asks the index first, so the stored JSON is parsed only for a matching entry. False covers an
// empty slot, a stale entry and an unreadable picture alike, and the loader then asks the server.
bool SaveSlotCheck::IsCachedThumbnail() {
    const Thumbnail stored = m_SlotData && IsIndexed(*m_SlotData) ? StoredThumbnail(m_SlotID) : nullptr;
    if (stored) ShowThumbnail(stored);
    return stored != nullptr;
}

void SaveSlotCheck::SetThumbnail(const Thumbnail& thumbnail) {
    if (!thumbnail || !m_SlotData) return;
    ShowThumbnail(thumbnail);
    // The picture first: the index must never vouch for an older one.
    GameData::SetPlayerPrefs(CacheKey(m_SlotID), WriteJson(thumbnail->Save()));
    GameData::AddThumbnailCacheData(ThumbnailCacheData(*m_SlotData));
}

// Needs a record, as the last line writes to it; both callers make sure of one.
void SaveSlotCheck::ShowThumbnail(Thumbnail thumbnail) const {
    std::shared_ptr<Texture> texture;
    thumbnail->LoadCaptureImage(texture, *m_CraftCapture);
    m_CraftCapture->color = {};
    m_Connecting->SetActive(false);
    m_SlotData->Thumbnail = std::move(thumbnail);
}

void SaveSlotCheck::PushButtonGotoMain() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    MainMenuManager::SetIsMoveScene(true);
    *SceneVurizozData::SelectSaveSlotID = m_SlotID;
    *SceneVurizozData::IsSlotDataOverwrite = m_SlotData != nullptr;
    // SlotData is written only for a used slot; for an empty one, IsSlotDataOverwrite is false.
    if (m_SlotData) {
        *SceneVurizozData::SlotData = m_SlotData;
        DialogManager::StartDialogConf();
    } else {
        StartTask(GotoCraftScene());
    }
}

Task SaveSlotCheck::GotoCraftScene() { return LeaveMenu(PLAY_MODE::CRAFT); }
