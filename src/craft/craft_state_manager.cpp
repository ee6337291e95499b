/*
 * Stores the play mode in one shared instance and passes each change on to the editor's screens
 * and to drawing.
 */
#include "craft/craft_state_manager.h"

#include "craft/play/physics_draw_manager.h"
#include "editor/screens/game_ui_manager.h"
#include "engine/prelude.h"

namespace velmor::physics::craft {

CraftStateManager& CraftStateManager::Instance() {
    static Global<CraftStateManager> instance;
    return *instance;
}

void CraftStateManager::SetPlayMode(PLAY_MODE _mode) {
    // Stored first, so that whatever the two calls below run already reads the new mode.
    Instance().m_PlayMode = _mode;
    GameUIManager::ChangeStateUI(_mode);
    PhysicsDrawManager::ChangeState(_mode);
}

void CraftStateManager::EnterMenu() {
    SetPlayMode(PLAY_MODE::MENU);
    Scenes::Load("01_MainMenu");
}

}  // namespace velmor::physics::craft
