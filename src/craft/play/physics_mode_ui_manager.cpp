#include "craft/play/physics_mode_ui_manager.h"

#include "app/sound_manager.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/clear_count.h"
#include "craft/play/clear_image.h"
#include "editor/screens/zoom_mode_ui_manager.h"

using namespace velmor::physics::craft;

void PhysicsModeUIManager::ResetClearEndFlag() {
    if (m_Instance) m_Instance->m_IsCleardEnd = false;
}

void PhysicsModeUIManager::SetActive(bool _isActive) {
    if (_isActive) {
        // A retry's rebuild shows the screen again, and must not forget a clear made before it.
        if (!object()->IsActive()) m_IsCleardEnd = false;
    } else if (object()->IsActive()) {
        // A banner that ran on to its end would rebuild the editor a second time, under the player's hands.
        KeepClearOfBanner();
    }
    ModeScreen::SetActive(_isActive);
}

void PhysicsModeUIManager::KeepClearOfBanner() {
    if (!ClearImage::IsActive()) return;
    m_IsCleardEnd = true;
    ClearImage::SetActive(false);
}

void PhysicsModeUIManager::PushButtonCraftMode() {
    if (IsClosing()) return;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    ClearCount::ViewClearCount(false);
    ZoomModeUIManager::RestratZoom();
    PhysicsPersonalManager::RunProcessAfterCleared();
}

void PhysicsModeUIManager::PushButtonRetry() {
    if (IsClosing() || CraftStateManager::PlayMode() == PLAY_MODE::CHANGE) return;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // The banner's end would take the player back to the editor in the middle of the new try.
    KeepClearOfBanner();
    PhysicsPersonalManager::ResetPhysics();
}
