#include "online/dialogs/craft_dialog.h"

#include "app/sound_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "editor/capture_manager.h"

using namespace velmor::physics::craft;

void CraftDialog::Dismiss() {
    Click();
    CloseDialog();
}

void CraftDialog::Click() { SoundManager::PlaySE(SoundManager::kButtonSE); }

bool CraftDialog::IsInMenu() { return CraftStateManager::PlayMode() == PLAY_MODE::MENU; }

const CraftSlotData& CraftDialog::Slot() {
    if (!*SceneVurizozData::SlotData) throw std::logic_error("no slot is selected");
    return **SceneVurizozData::SlotData;
}

void CraftDialog::OpenChild(const Action& open) {
    SetIsClosedHold(true);
    open();
}

void CraftDialog::Capture(std::shared_ptr<Texture>& small, std::shared_ptr<Texture>* large, Ref<ui::Image> view) {
    PartsManager::SortPartsToCapture();
    CaptureManager::GetCaptureSmall(small, view);
    if (large) CaptureManager::GetCaptureLarge(*large);
    PartsManager::SortParts();
}

void SlotThumbnailDialog::LoadThumbnail() {
    if (!m_IsLoadThumbnail || !Slot().Thumbnail) return;
    Slot().Thumbnail->LoadCaptureImage(m_Texture, *m_CaptureImage);
    m_IsLoadThumbnail = false;
    OnThumbnail();
}
