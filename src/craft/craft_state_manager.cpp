#include "craft/craft_state_manager.h"

#include "engine/prelude.h"

namespace velmor::physics::craft {

CraftStateManager& CraftStateManager::Instance() {
    static Global<CraftStateManager> instance;
    return *instance;
}

void CraftStateManager::SetPlayMode(PLAY_MODE _mode) { Instance().m_PlayMode = _mode; }

}  // namespace velmor::physics::craft
