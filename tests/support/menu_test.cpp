/*
 * Brings a test from a fresh device to the main menu or the editor. The constructor registers an
 * account, installs content and loads the tag list through real server calls. Store and Stored
 * then talk straight to the web API, so slots can be filled before OpenMenu loads the scene that
 * shows them. The Wait methods run frames until what they need is there and end in
 * WaitForNoDialog, so a tap may follow at once.
 */
#include "support/menu_test.h"

#include "app/bridges/sns_manager.h"
#include "app/dialogs/dialog_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "engine/input/event_system.h"
#include "engine/render/texture.h"
#include "online/display_text.h"
#include "online/webapi/craft_endpoints.h"
#include "online/webapi/master_endpoints.h"
#include "online/webapi/preference.h"
#include "support/content.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

Texture PlainPicture(int width, int height) { return Texture(Bitmap(width, height, ToPixel(Color::Hex(0x1c3a70)))); }

}  // namespace

MenuTest::MenuTest(glm::ivec2 screen) : OnlineTest(screen) {
    Register();
    InstallContent();
    CategoryTagManager::SetTagList(Call<BrixWebApiGetCategoryTagList>().TagDataList);
    SNSManager::Initialize();
    *SceneVurizozData::UserName = "abc";
}

// The ball goes in last, after the parts given, and is the one marked as target.
MenuTest::Document MenuTest::SelfClearingCraft(std::vector<PartOf> others) {
    others.push_back(PartOf("ball", "2", {0, -3}).Target());
    return CraftOf(others, {{"clear_type", 1}});
}

// Cleared and Public both mark the craft as cleared; only Public also sets the request's
// PublicFlag. The craft is changed in place, so a caller that keeps the pointer sees the new title
// and thumbnails.
int64_t MenuTest::Store(int32_t slot, Progress progress, Document craft) {
    craft->UpdateThumbnail(PlainPicture(162, 128), PlainPicture(324, 256));
    craft->UpdateInfo(progress != Progress::Saved, "題", 2, "説明");
    const auto answer = Call<BrixWebApiUploadCraftData>([&](auto& request) {
        request.SlotNo = slot;
        request.CraftData = craft;
        request.PublicFlag = progress == Progress::Public;
    });
    // A refusal fails the test without stopping it, so the returned id means something only if
    // this held.
    EXPECT_EQ(answer.GetLastErrorCode(), BrixWebApiErrorCode::OK);
    return answer.CraftID;
}

MenuTest::Document MenuTest::Stored(int32_t slot) {
    return Call<BrixWebApiDownloadOwnSlot>([&](auto& request) { request.SlotNo = slot; }).CraftData;
}

void MenuTest::OpenMenu() {
    CraftStateManager::SetPlayMode(PLAY_MODE::MENU);
    Scenes::Load("01_MainMenu");
    Frames();
    WaitForMenu();
}

void MenuTest::WaitForMenu() {
    driver->Wait("Page0");
    // Page0 can be found while thumbnails still load or the fade still runs, so both helper
    // objects must be gone too.
    driver->RunUntil([] { return !Object::Find("SlotThumbnailLoader") && !Object::Find("FadeManager"); },
                     "the thumbnails");
    WaitForNoDialog();
}

void MenuTest::WaitForEditor() {
    driver->RunUntil(
        [] {
            return Scenes::Current() == "02_Craft" && CraftStateManager::PlayMode() == PLAY_MODE::CRAFT &&
                   PartsManager::PartsMasterData() && !Object::Find("FadeManager");
        },
        "the editor");
    WaitForNoDialog();
}

void MenuTest::WaitForNoDialog() {
    driver->RunUntil([] { return DialogManager::IsClose() && EventSystem::Current(); }, "the dialogs to close");
}

Ref<SaveSlotCheck> MenuTest::Slot(int32_t number) {
    // Slots count from 1 and the list from 0: slot 3 is element 2.
    return Object::Find("MainMenu")->GetAllInChildren<SaveSlotCheck>(Search::All).at(number - 1);
}

std::string MenuTest::SlotTarget(int32_t number) { return Showing(SlotNumberText(number)); }

void MenuTest::TapAll(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) driver->Tap(target);
}

std::string MenuTest::Answer(Json keys) {
    // The keys are a copy, and these two entries replace any that the caller gave. Without a
    // session yet the id is an empty string.
    keys["status_code"] = 0;
    keys["session_id"] = BrixWebApiPreference::SessionId().value_or("");
    return WriteJson(keys);
}
