#pragma once

#include "app/widgets/mode_screen.h"
#include "craft/craft_state_manager.h"

namespace engine {
class EventSystem;
}

/// Runs the craft scene: shows the screen of the play mode, and leads back to the editor from a test play.
class GameUIManager final : public Component {
public:
    /// They are built active, so that each is created, and must be added before this component, which hides them.
    Ref<ModeScreen> m_CraftModeUI, m_PhysicsModeUI, m_ZoomModeUI, m_HistoryModeUI, m_TempPhysicsModeUI;
    /// The scene's, unless it is set.
    Ref<EventSystem> m_EventSystem;

    static void ChangeStateUI(velmor::physics::craft::PLAY_MODE _mode);

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<GameUIManager> m_Instance;
};
