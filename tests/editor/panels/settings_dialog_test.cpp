/*
 * Fills in the settings dialog and checks the goal, walls and music that reach the saved document
 * and the history. The fixture opens a craft of three targets, waits until its music plays and
 * only then opens the dialog, so every test starts inside it. Choosing a track starts a preview
 * that loads over several frames and blocks leaving meanwhile, so tests call WaitForTrack before
 * they tap on.
 */
#include "editor/craft_bgm_manager.h"
#include "editor/panels/settings/settings_ui_manager.h"
#include "panel_test.h"

namespace {

using testing::ElementsAre;

class SettingsDialogTest : public PanelTest {
protected:
    SettingsDialogTest() {
        Open(CraftOf(
            {PartOf("a", "1", {-2, 0}).Target(), PartOf("b", "1").Target(), PartOf("c", "1", {2, 0}).Target()}));
        driver->RunUntil([] { return Music().IsPlaying(); });
        OpenSettings();
    }
    static CraftBGMManager& Music() { return *CraftBGMManager::Instance(); }
    void WaitForTrack(size_t index) {
        // Tracks are compared by uuid. The second wait is needed because the dialog may not be
        // left until CanExit says so.
        driver->RunUntil([&] { return Music().currentAudio->uuid == Music().GetList().at(index)->uuid; });
        driver->RunUntil(SettingsUIManager::CanExit);
    }
};

TEST_F(SettingsDialogTest, OkStoresGoalWallsAndMusicAsOneEntry) {
    const Json before = Saved();
    // With nothing changed, OK is expected to leave the dialog open.
    driver->Tap("PushButtonOK");
    Frames(30);
    ASSERT_FALSE(DialogManager::IsClose());

    // Three targets give the numbers 1 and 2 only, as three of three is the same as all. While all
    // is chosen there is nothing to compare, so the sign stays hidden.
    EXPECT_THAT(DropdownOf("m_ClearNum")->Options(), ElementsAre("すべて", "1個", "2個"));
    EXPECT_FALSE(IsShown("m_ClearNumSign"));
    driver->Choose("m_ClearRange", "右の壁");
    driver->Choose("m_ClearCondition", "離れた");
    driver->Choose("m_ClearNum", "2個");
    driver->Choose("m_ClearNumSign", "ちょうど");
    // The summary must follow the four choices, line break included.
    driver->Wait(Showing("ちょうど2個のターゲットが\n右の壁から離れたらクリア"));
    // Each tap flips a wall: the top one is on afterwards and the left one off, while the right
    // and bottom stay on.
    driver->Tap("m_ToggleTop");
    driver->Tap("m_ToggleLeft");
    driver->Choose("dropDown", Music().GetList().at(2)->label);
    WaitForTrack(2);
    Leave("PushButtonOK");

    const Json after = Saved();
    EXPECT_EQ(after["goal_condition"], Json::parse(R"({"clear_target_type": 0, "clear_type": 3, "clear_num": 2,
                                                       "compare_sign": 1, "clear_condition": 2})"));
    EXPECT_EQ(after["floor_condition"], Json::parse(R"({"is_floor_top": true, "is_floor_bottom": true,
                                                        "is_floor_left": false, "is_floor_right": true})"));
    EXPECT_EQ(after["bgm_info"]["uuid"], Music().GetList().at(2)->uuid);
    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    // The two sides of the entry must match the documents saved before and after the dialog.
    for (const auto& [side, document] : {std::pair{LastEntry().PrevData, before}, {LastEntry().NextData, after}}) {
        EXPECT_EQ(side.GoalCondition, document["goal_condition"]);
        EXPECT_EQ(side.FloorContidion, document["floor_condition"]);
        EXPECT_EQ(side.BgmId, document["bgm_info"]);
    }

    // Saving applies the dialog as it was filled, which must change nothing.
    OpenSettings();
    driver->Tap("Save/PushButtonSave");
    driver->Wait("DialogCheckSave");
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(HistoryManager::HistorySize(), 1);
}

TEST_F(SettingsDialogTest, DrawnLinesCanOnlyTouch) {
    driver->Choose("m_ClearCondition", "離れ続ける");
    driver->Choose("m_ClearTarget", "描いた線");
    // Lines cannot be waited on to stay away, so the choice falls back to its touching
    // counterpart, which is stored as 1.
    EXPECT_EQ(DropdownOf("m_ClearCondition")->Caption(), "触れ続ける");
    Leave("PushButtonOK");
    EXPECT_EQ(Saved()["goal_condition"]["clear_condition"], 1);

    OpenSettings();
    EXPECT_THAT(DropdownOf("m_ClearCondition")->Options(), ElementsAre("触れた", "触れ続ける"));
    EXPECT_FALSE(IsShown("m_ClearNum"));
    // Going back to targets brings all four conditions and the number back.
    driver->Choose("m_ClearTarget", "ターゲット");
    EXPECT_THAT(DropdownOf("m_ClearCondition")->Options(), ElementsAre("触れた", "触れ続ける", "離れた", "離れ続ける"));
    EXPECT_TRUE(IsShown("m_ClearNum"));
}

TEST_F(SettingsDialogTest, ClosingDropsTheChangesAndEndsThePreview) {
    const Json before = Saved();
    driver->Tap("m_ToggleTop");
    driver->Choose("dropDown", Music().GetList().at(1)->label);
    WaitForTrack(1);
    Leave("PushButtonClose");
    // Closing must stop the preview of track 1 and return to the craft's own track 0.
    WaitForTrack(0);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(HistoryManager::HistorySize(), 0);
}

TEST_F(SettingsDialogTest, ACraftKeepsATrackThatCannotBeLoaded) {
    Leave("PushButtonClose");
    const CraftBGMManager::Track broken = Music().GetList().at(1);
    // The track is shared with the music list, so taking its asset away here leaves the manager
    // with nothing to load for it.
    broken->assetInformation = nullptr;
    CraftBGMManager::ParseFromJSON({{"uuid", broken->uuid}});
    OpenSettings();
    EXPECT_EQ(DropdownOf("dropDown")->Caption(), broken->label);
    // Another setting is changed so that OK has something to store; the craft must still name the
    // track that did not load.
    driver->Tap("m_ToggleTop");
    Leave("PushButtonOK");
    EXPECT_EQ(Saved()["bgm_info"]["uuid"], broken->uuid);
}

TEST_F(SettingsDialogTest, ALoadingPreviewHoldsTheButtonsOnlyWhileItsDialogLives) {
    const auto dialog = DialogManager::ShowingDialog().As<SettingsUIManager>();
    // Sets the value directly and lets no frame pass, so the preview is still loading when the
    // buttons are pressed below.
    DropdownOf("dropDown")->SetValue(1);
    ASSERT_TRUE(IsShown("indicator"));
    // The handlers are called directly, and none of the four may close the dialog during the load.
    dialog->PushButtonOK();
    dialog->PushButtonClose();
    dialog->PushButtonSave();
    dialog->PushButtonAllDelete();
    EXPECT_FALSE(dialog->IsClose());

    // Switching the dialog off must end the load as well; a load that went on would keep CanExit
    // false with no dialog left to finish it.
    dialog->object()->SetActive(false);
    EXPECT_TRUE(SettingsUIManager::CanExit());
    EXPECT_FALSE(Music().NowLoading());
}

TEST_F(SettingsDialogTest, DeletingEverythingAsksFirstAndComesBack) {
    driver->Choose("dropDown", Music().GetList().at(1)->label);
    WaitForTrack(1);
    // Cancel comes first and must leave all three parts; the delete then removes them. Both
    // answers lead back to the settings dialog.
    for (const auto& [answer, left] : {std::pair{"PushCancel", 3u}, {"PushDelete", 0u}}) {
        driver->Tap("PushButtonAllDelete");
        driver->Tap(answer);
        driver->Wait("PushButtonOK");
        EXPECT_EQ(Saved()["parts_list"].size(), left);
    }
    // With no targets left, there is no number to choose but all.
    EXPECT_THAT(DropdownOf("m_ClearNum")->Options(), ElementsAre("すべて"));
    // The track being previewed survives both trips to the question.
    EXPECT_EQ(DropdownOf("dropDown")->Value(), 1);
    // The cancelled attempt leaves no entry, so the only one is the deletion.
    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    EXPECT_EQ(LastEntry().ActionType, ACTION_TYPE::ALL_DELETE);
}

}  // namespace
