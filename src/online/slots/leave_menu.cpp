/*
 * Leaves the main menu in one timed coroutine: input is locked first, then the menu closes, then a
 * fade leads to the next scene.
 */
#include "online/slots/leave_menu.h"

#include "app/event_system_monitor.h"
#include "app/fade_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "online/slots/slot_thumbnail_loader.h"
#include "shell/menu/main_menu_header.h"
#include "shell/menu/main_menu_manager.h"

using namespace velmor::physics::craft;

Task LeaveMenu(PLAY_MODE startMode, Ref<DialogBase> dialog) {
    MainMenuManager::SetIsMoveScene(true);
    EventSystemMonitor::SetActive(false);
    co_await Seconds(0.25);

    if (dialog) dialog->CloseDialog();
    MainMenuHeader::CloseHeader();
    MainMenuManager::CloseMenu();
    co_await Seconds(0.15);

    // From here a late thumbnail answer is dropped.
    SlotThumbnailLoader::SetIslLoadBreak(true);
    *SceneVurizozData::NextMenuPage = define::MENU_PAGE::CRAFT;
    CraftStateManager::SetCraftStartMode(startMode);
    // The mode is captured by value, so the callback does not depend on this coroutine's frame.
    FadeManager::StartFadeOut(
        [startMode] { Scenes::Load(startMode == PLAY_MODE::LOAD_PHYSICS ? "03_Physics" : "02_Craft"); });
}
