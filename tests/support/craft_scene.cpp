/*
 * Starts an application on a temporary data folder, installs the content and opens a craft in the
 * editor scene. StartOver only sets the build going, so a caller follows it with WaitFor, as the
 * constructor does.
 */
#include "support/craft_scene.h"

#include "app/dialogs/dialog_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "engine/input/event_system.h"
#include "engine/render/graphics.h"
#include "scenes/launch.h"
#include "support/content.h"

using namespace velmor::physics::craft;

CraftScene::CraftScene(Document craft, DisplayOptions::Mode display) : driver({.mode = display}) {
    OpenGameData({.data = folder.Path()});
    InstallContent();
    StartOver(std::move(craft));
    WaitFor(PLAY_MODE::CRAFT);
}

void CraftScene::StartOver(Document craft) {
    CraftStateManager::SetCraftStartMode(PLAY_MODE::CRAFT);
    Scenes::Load("02_Craft");
    driver.Frames();
    // The craft is handed over only once the catalogue is there, since its parts are looked up by
    // type.
    driver.RunUntil([] { return PartsManager::PartsMasterData() != nullptr; }, "the catalogue");

    CraftStateManager::SetPlayMode(PLAY_MODE::LOAD_CRAFT);
    // LoadCraftPartsList takes no argument, so the mode and the craft are set before it.
    PhysicsPersonalManager::UpDateEditData(std::move(craft));
    PartsManager::LoadCraftPartsList();
}

void CraftScene::WaitFor(PLAY_MODE mode) {
    driver.RunUntil(
        [&] { return CraftStateManager::PlayMode() == mode && DialogManager::IsClose() && EventSystem::Current(); });
    driver.Frames(30);
    Graphics::PrepareFrame();
}
