/*
 * Operates the main menu with simulated touches and checks where the list of slots comes to rest,
 * when the list is requested and which links the header opens. Tests set the stored state first,
 * such as the selected slot or the next page, since the menu picks it up while opening. Scripted
 * answers stand in for the server where the number of requests matters.
 */
#include "app/state/game_data.h"
#include "app/state/scene_vurizoz_data.h"
#include "engine/input/pointers.h"
#include "engine/io/settings.h"
#include "shell/menu/main_menu_manager.h"
#include "support/menu_test.h"

namespace {

using namespace velmor::physics::craft::define;

class MainMenu : public MenuTest {
protected:
    /// The page of slots that the list comes to rest on; not a whole number if it stops between two.
    float RestingPage() {
        Frames(150);
        // The position runs from 1 at the first page to 0 at the last. With five pages, 0.75 gives
        // (1 - 0.75) * 4 = 1, the second page.
        return (1 - Object::FindComponent<MenuPageCraft>()->m_ScrollView->Position()) *
               static_cast<float>(MenuPageCraft::PageNum() - 1);
    }
    /// Drags upwards by these steps, in pixels, a frame each.
    void DragUp(const std::vector<float>& steps) {
        Vec2 finger(640, 60);
        driver->Down(0, finger);
        for (const float step : steps) driver->Move(0, finger += Vec2(0, step));
        driver->Up(0);
    }
    static bool IsSelected(std::string_view tab) { return Object::Find(tab)->Get<Animator>()->GetBool("IsSelect"); }
    static std::string SlotList(int pages) {
        return Answer(
            {{"craft_page_count", pages}, {"craft_slot_data_list_count", 0}, {"craft_slot_data_list", Json::array()}});
    }
};

TEST_F(MainMenu, OpensOnThePageOfTheSlotSelectedLast) {
    // Slots count from 1 with twenty to a page, so slot 20 is still on page 0 and slot 45 is on
    // page (45 - 1) / 20 = 2. No selection opens the first page, and a slot beyond the end opens
    // the last.
    for (const auto [slot, page] : {std::pair{0, 0}, {20, 0}, {45, 2}, {500, 4}}) {
        *SceneVurizozData::SelectSaveSlotID = slot;
        OpenMenu();
        EXPECT_NEAR(RestingPage(), page, 1e-4) << slot;
        EXPECT_EQ(Object::Find(fmt::format("Page{}", page))->FindChild("Icon")->Get<ui::Image>()->color, Color());
    }
}

TEST_F(MainMenu, TheSlotsAlwaysComeToRestOnAPage) {
    OpenMenu();
    // Adds 30 frames without movement, so the finger has no speed when it lifts and the distance
    // alone decides.
    const auto thenStill = [](std::vector<float> steps) {
        steps.resize(steps.size() + 30);
        return steps;
    };
    DragUp(thenStill({100, 100}));
    EXPECT_NEAR(RestingPage(), 0, 1e-4) << "less than half a page";
    DragUp(thenStill({200, 200}));
    EXPECT_NEAR(RestingPage(), 1, 1e-4) << "more than half a page";
    // These steps add up to 173 pixels, less than the 200 that fell back above. It is the speed at
    // the end that turns the page.
    DragUp({20, 1, 1, 1, 30, 30, 30, 30, 30});
    EXPECT_NEAR(RestingPage(), 2, 1e-4) << "a flick that began slowly";
    driver->Tap("Page4");
    EXPECT_NEAR(RestingPage(), 4, 1e-4) << "a marker";
    Pointers::Wheel({640, 300}, {0, 1});
    EXPECT_NEAR(RestingPage(), 3, 1e-4) << "the wheel";
    // None of the drags may count as a tap on a slot, which would leave this scene.
    EXPECT_EQ(Scenes::Current(), "01_MainMenu");
}

TEST_F(MainMenu, SwitchesPagesAndAsksForTheSlotsUntilTheyArrive) {
    FakeServer& fake = UseFakeServer();
    fake.Script({Refusal(20002), SlotList(1)});
    *SceneVurizozData::NextMenuPage = MENU_PAGE::OPTION;
    Scenes::Load("01_MainMenu");
    driver->Wait("OptionPage");
    Frames();
    EXPECT_TRUE(IsSelected("PushOption"));
    EXPECT_FALSE(MainMenuManager::ChangePage(3));

    driver->Tap("PushCraft");
    driver->Wait(Showing("リストの取得に失敗しました。"));
    TapAll({"PushButtonOk", "PushOption", "PushCraft"});
    driver->Wait("Slot_20");
    TapAll({"PushOption", "PushCraft"});
    driver->Aim("Slot_20");
    // One refused and one answered request. Returning to the tab once the list is there asks for
    // nothing more.
    EXPECT_EQ(fake.Requests().size(), 2);
    EXPECT_TRUE(IsSelected("PushCraft") && !IsSelected("PushOption"));
    EXPECT_FALSE(Shows("OptionPage"));
    EXPECT_FALSE(Shows("Page0")) << "a single page has no markers";
}

TEST_F(MainMenu, TheHeaderLinksToTheSisterAppAndIfAllowedToStreaming) {
    Settings::Set("links.orbo_store", "https://store.example/orbo");
    Settings::Set("links.mirrativ", "https://live.example/?app_id={0}&title={1}");
    OpenMenu();
    EXPECT_FALSE(Shows("OnPress"));
    GameData::SetShowMirrativFlag(1);
    OpenMenu();
    TapAll({"PushOrbo", "OnPress"});
    // The address is a template: {0} takes the app id and {1} the title, percent-encoded as UTF-8.
    EXPECT_THAT(driver->OpenedLinks(),
                testing::ElementsAre(
                    "https://store.example/orbo",
                    "https://live.example/?app_id=velmor.brix&title=%E3%80%90BRIX%E3%80%91%E9%85%8D%E4%BF%A1"));
}

}  // namespace
