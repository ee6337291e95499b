/*
 * Switches between the screens of the craft scene and carries a cleared test play back to the
 * editor. OnCreate hides the five screens, OnStart hands the callbacks to PhysicsPersonalManager
 * and fades in, and ChangeStateUI then shows the screen that belongs to the mode. ReturnToEditor
 * is the counterpart of CraftModeUIManager::ChengePhysics: it takes down the test and loads the
 * parts list saved there.
 */
#include "editor/screens/game_ui_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "app/event_system_monitor.h"
#include "app/fade_manager.h"
#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "craft/play/physics_draw_manager.h"
#include "editor/craft_bgm_manager.h"
#include "editor/screens/grid_manager.h"
#include "editor/screens/zoom_mode_ui_manager.h"
#include "engine/input/event_system.h"

using namespace velmor::physics::craft;

namespace {

void Celebrate() {
    CraftBGMManager::Instance()->Stop();
    SoundManager::PlaySE(SoundManager::kClearSE);
}

void ReturnToEditor() {
    // Input is off and no screen shows in this mode, so nothing can be tapped while the parts are
    // replaced.
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
    // The parts of the test go before the saved ones are loaded, or both would be in the scene
    // together.
    PartsManager::RemovePhysicsPartsYard();
    FloorManager::SetEnableFloor(false);
    GoalManager::ResetHitList();
    PhysicsDrawManager::Reset();
    GridManager::ViewGrid(true);
    PartsManager::LoadCraftPartsList();
    // Brings back the editor's own view, since the test ran in the default one.
    ZoomModeUIManager::RestratZoom();

    const Ref<CraftBGMManager> music = CraftBGMManager::Instance();
    // Celebrate stops the music when the goal is reached, so the current piece is started again by
    // its uuid.
    music->StartTask(music->Play(music->currentAudio->uuid));
}

void TellAndQuit(const char* message) { DialogManager::StartDialogCommon(message, Scenes::Quit, "アプリ終了"); }

}  // namespace

void GameUIManager::OnCreate() {
    m_Instance = this;
    // An event system that was set beforehand wins over the current one.
    if (!m_EventSystem) m_EventSystem = EventSystem::Current();
    for (const auto& screen : {m_CraftModeUI, m_PhysicsModeUI, m_ZoomModeUI, m_HistoryModeUI, m_TempPhysicsModeUI})
        screen->object()->SetActive(false);
}

void GameUIManager::OnStart() {
    PhysicsPersonalManager::SetProcessCleared(Celebrate);
    PhysicsPersonalManager::SetProcessAfterCleared(ReturnToEditor);
    PhysicsPersonalManager::ReportLoadFailuresBy(TellAndQuit);
    // The floor is off while editing; ChengePhysics and the temporary test switch it on.
    FloorManager::SetEnableFloor(false);
    FadeManager::StartFadeIn({});
}

void GameUIManager::ChangeStateUI(PLAY_MODE _mode) {
    if (!m_Instance) return;
    // Switched off below the input lock, since the screens that close meanwhile unlock that at their end.
    const bool isRebuilding = _mode == PLAY_MODE::CHANGE;
    if (m_Instance->m_EventSystem) m_Instance->m_EventSystem->SetEnabled(!isRebuilding);
    // First, so that a screen that is still closing locks input again: its buttons belong to another mode.
    if (!isRebuilding) EventSystemMonitor::SetActive(true);
    // Each screen is compared on its own, so CHANGE, which matches none, closes all five.
    m_Instance->m_CraftModeUI->SetActive(_mode == PLAY_MODE::CRAFT);
    m_Instance->m_PhysicsModeUI->SetActive(_mode == PLAY_MODE::PHYSICS);
    m_Instance->m_ZoomModeUI->SetActive(_mode == PLAY_MODE::ZOOM);
    m_Instance->m_HistoryModeUI->SetActive(_mode == PLAY_MODE::HISTORY);
    m_Instance->m_TempPhysicsModeUI->SetActive(_mode == PLAY_MODE::TEMP_PHYSICS);
}
