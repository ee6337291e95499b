#pragma once

namespace velmor::physics::craft {

/// The play mode, which gates input, drawing, goal checks and edits, and the mode the next craft scene starts in.
/// Both outlive scene loads.
class CraftStateManager {
public:
    enum class PLAY_MODE {
        TITLE,
        MENU,
        CRAFT,
        PHYSICS,
        ZOOM,
        HISTORY,
        CHANGE,  ///< The parts are being rebuilt between editor and play.
        TEMP_PHYSICS,
        LOAD_CRAFT,    ///< The editor waits for a stored craft.
        LOAD_PHYSICS,  ///< The play scene waits for a stored craft.
    };

    static CraftStateManager& Instance();

    static PLAY_MODE PlayMode() { return Instance().m_PlayMode; }
    /// Also switches the editor's screens and finger drawing, even when the mode stays the same.
    static void SetPlayMode(PLAY_MODE _mode);
    static PLAY_MODE CraftStartMode() { return Instance().m_CraftStartMode; }
    static void SetCraftStartMode(PLAY_MODE _mode) { Instance().m_CraftStartMode = _mode; }
    /// How every way to the main menu ends, once the screen has faded out.
    static void EnterMenu();

private:
    PLAY_MODE m_PlayMode = PLAY_MODE::TITLE;
    PLAY_MODE m_CraftStartMode = PLAY_MODE::LOAD_PHYSICS;
};

using PLAY_MODE = CraftStateManager::PLAY_MODE;

}  // namespace velmor::physics::craft
