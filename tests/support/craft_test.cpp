/*
 * Opens the editor scene and works it as a player would, by tapping named buttons and running
 * frames until the application reaches the expected state. Actions that lead back to the editor
 * end in WaitFor, so the next one finds it ready for input.
 */
#include "support/craft_test.h"

#include "app/dialogs/dialog_manager.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "support/content.h"

using namespace velmor::physics::craft;

CraftTest::CraftTest(glm::ivec2 screen) : EngineTest(screen) {
    InstallContent();
    CraftStateManager::SetCraftStartMode(PLAY_MODE::CRAFT);
    Scenes::Load("02_Craft");
    driver->RunUntil([] { return PartsManager::PartsMasterData() != nullptr; }, "the catalogue");
    WaitFor(PLAY_MODE::CRAFT);
}

void CraftTest::Open(Document craft) {
    CraftStateManager::SetPlayMode(PLAY_MODE::LOAD_CRAFT);
    PhysicsPersonalManager::UpDateEditData(std::move(craft));
    PartsManager::LoadCraftPartsList();
    WaitFor(PLAY_MODE::CRAFT);
}

void CraftTest::Play() {
    driver->Tap("PushButtonPhysicsMode");
    // WaitFor would also demand that no dialog is open, and could let the play run on for some
    // frames; this stops at the change of mode.
    driver->RunUntil([] { return CraftStateManager::PlayMode() == PLAY_MODE::PHYSICS; }, "the play to start");
}

void CraftTest::BackToEditor() {
    driver->Tap("PushButtonCraftMode");
    WaitFor(PLAY_MODE::CRAFT);
}

void CraftTest::DeclineUpload() {
    driver->Wait("DialogCheckUpload");
    driver->Tap("PushNo");
    WaitFor(PLAY_MODE::CRAFT);
}

void CraftTest::WaitFor(PLAY_MODE mode) {
    // The three conditions must hold in the same frame, since the mode can be right while a dialog
    // still covers the screen.
    driver->RunUntil(
        [&] { return CraftStateManager::PlayMode() == mode && DialogManager::IsClose() && EventSystem::Current(); },
        fmt::format("play mode {}", static_cast<int>(mode)));
}

Ref<CraftParts> CraftTest::AddFromList(const std::string& uuid) {
    // Cleared so that the wait below ends on this part's own edit and not on a flag left by an
    // earlier one.
    HistoryManager::SetIsEdited(false);
    PartsManager::AddPartsToLoadAsset(PartsManager::GetPartsInformation(uuid));
    driver->RunUntil(HistoryManager::IsEdited, "part " + uuid);
    return SelectCursor::GetSelectParts();
}

Json CraftTest::Saved() {
    // The save has to come before EditData is read, and a failed one throws rather than hand back
    // an older document.
    if (!PartsManager::SavePartsList()) throw DriveError("the craft was not saved");
    Json document;
    PhysicsPersonalManager::EditData()->ToJSON(document);
    // The time differs between saves, so without this two saves of an unchanged craft would not
    // compare equal.
    document.erase("save_time");
    return document;
}

Ref<PhysicsParts> CraftTest::Part(std::string_view name) {
    const Ref<Object> object = Object::Find(name);
    if (!object || !object->Get<PhysicsParts>()) throw DriveError(fmt::format("there is no part {}", name));
    return object->Get<PhysicsParts>();
}

Vec2 CraftTest::PixelOf(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
