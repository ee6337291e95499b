/*
 * Walks through the dialogs that a slot of the menu opens: test play, publishing, withdrawing, and
 * showing or editing the information. Most steps are taps on named buttons, so the order of the
 * names in a TapAll is the path through the dialogs. The results are read from the texts on the
 * screen, the menu's record in Slot and the craft in Stored.
 */
#include "app/dialogs/dialog_manager.h"
#include "online/dialogs/dialog_craft_detail_data.h"
#include "support/menu_test.h"

namespace {

using SlotMenu = MenuTest;

TEST_F(SlotMenu, ACraftIsClearedPublishedAndWithdrawn) {
    Store(7, Progress::Saved);
    OpenMenu();
    TapAll({SlotTarget(7), "PushUpload", "PushShare"});
    // The craft is saved but not yet cleared, so the tap on PushShare must leave the dialog open.
    EXPECT_FALSE(DialogManager::ShowingDialog()->IsClose());
    TapAll({"PushPhysics", "PushButtonOk"});
    WaitForMenu();
    EXPECT_TRUE(Shows("Slot_7/Cleared"));

    // PushPrev leads back to the first question, which is why PushYes comes twice.
    TapAll({SlotTarget(7), "PushUpload", "PushYes", "PushPrev", "PushYes"});
    driver->Fill("m_EditTitle", "新しい題");
    TapAll({"PushNext", "DialogStepUpload/Row/PushUpload", "PushClose", "PuchClose"});
    WaitForNoDialog();
    EXPECT_TRUE(Shows(Showing("公開中")));
    const Document stored = Stored(7);
    // Just the title was typed in. The tag 2 and the comment are those of the stored craft and
    // must survive the publishing.
    EXPECT_EQ(std::tuple(stored->TitleText(), stored->CategoryTag(), stored->CommentText()),
              std::tuple("新しい題", 2, "説明"));

    // Opening a craft that is public brings up a warning in place of the editor.
    TapAll({SlotTarget(7), "PushGotoCraft"});
    EXPECT_THAT(TextOf("m_Message"), testing::StartsWith("他のユーザーに「公開中」"));
    TapAll({"PushClose", "PushUpload", "PushPrivate", "PushClose"});
    driver->Wait(Showing("公開する"));
    EXPECT_FALSE(Shows("Slot_7/Public"));
    driver->Tap("PushInfo");
    EXPECT_EQ(TextOf("m_Condition"), "非公開");
}

TEST_F(SlotMenu, TheInformationChangesOnceItHasNoBannedWord) {
    Store(1, Progress::Saved);
    OpenMenu();
    TapAll({SlotTarget(1), "PushInfo", "PushEdit"});
    driver->Fill("m_TitleEdit", "くたばれ");
    driver->Tap("PushOk");
    driver->Wait(Showing("その言葉は使えません！"));
    driver->Tap("PushButtonOk");

    // The refusal leaves the edit dialog open, so the title can be corrected without starting
    // over.
    driver->Fill("m_TitleEdit", "やさしい題");
    driver->Choose("m_Tag", "パズル");
    TapAll({"PushOk", "PushClose"});
    EXPECT_EQ(TextOf("m_Title"), "やさしい題");
    EXPECT_EQ(TextOf("m_Tag"), "パズル");
    driver->Tap("PushCancel");
    driver->Wait("DialogConf");
}

TEST_F(SlotMenu, ATagThatIsNotOfferedShowsAsTheFirst) {
    Store(1, Progress::Saved);
    OpenMenu();
    // The ID 99 belongs to no offered tag. The dialog must then show the first caption instead of
    // failing.
    Slot(1)->SlotData()->CategoryTagID = 99;
    TapAll({SlotTarget(1), "PushInfo", "PushEdit"});
    EXPECT_EQ(TextOf("m_Tag/Caption"), "ノンジャンル");
}

TEST_F(SlotMenu, AFailedReleaseLeavesTheRecordAsItWas) {
    Store(1, Progress::Cleared);
    OpenMenu();
    FakeServer& fake = UseFakeServer();
    TapAll({SlotTarget(1), "PushUpload"});
    // Can be run twice in a row, because a failed attempt ends at the dialog where PushYes is
    // found.
    const auto publish = [&](const char* message) {
        TapAll({"PushYes", "PushNext", "PushUpload"});
        driver->Wait(Showing(message));
        driver->Tap("PushButtonOk");
    };

    fake.Script({Refusal(20002)});
    publish("更新できませんでした20002");
    // A refusal of the first request ends the attempt, so no second one may follow.
    EXPECT_EQ(fake.Requests().size(), 1);

    // Now the first request succeeds and brings the title 別, but the second is refused. The menu's
    // record must keep 題, so it may not be changed before both have succeeded.
    fake.Script({Answer({{"craft_slot_data", {{"title", "別"}}}}), Refusal(20003)});
    publish("更新できませんでした20003");
    EXPECT_EQ(Slot(1)->SlotData()->Title, "題");
    driver->Wait("DialogCheckUpload");
}

TEST_F(SlotMenu, PublishingWaitsForTheThumbnail) {
    Store(1, Progress::Cleared);
    OpenMenu();
    // Takes the picture out of the record but keeps it, so that it can be put back as if it had
    // just arrived. Until then PushYes must not lead on.
    const auto thumbnail = std::exchange(Slot(1)->SlotData()->Thumbnail, nullptr);
    TapAll({SlotTarget(1), "PushUpload", "PushYes"});
    EXPECT_FALSE(DialogManager::ShowingDialog()->IsClose());
    Slot(1)->SlotData()->Thumbnail = thumbnail;
    driver->Tap("PushYes");
    driver->Wait("DialogStepUpload");
}

TEST_F(SlotMenu, DetailsShowRatesAndSharesOfVotes) {
    OpenMenu();
    // The stars add up to 1 + 0 + 3 = 4 votes, which gives the shares 0.25, 0 and 0.75, and the
    // two bars without an entry stay at 0. The rate is 1000 of 3000, or 33.33%. A creation time
    // that is no date is shown as empty text.
    DialogManager::StartDialogCraftDetailData({.Title = "題",
                                               .CreatedAt = "いつか",
                                               .StarCountList = {1, 0, 3},
                                               .PlayedCount = 3000,
                                               .ClearedCount = 1000,
                                               .ReleaseState = 10'000'000});
    EXPECT_EQ(TextOf("m_TitleText"), "【公開中】題");
    EXPECT_EQ(TextOf("m_InformationDateText"), "");
    EXPECT_EQ(TextOf("m_InformationPlayCountText"), "3,000");
    EXPECT_EQ(TextOf("m_InformationClearRateText"), "33.33%");
    EXPECT_EQ(TextOf("m_ReviewDifficultyVoteSumText"), "評価件数 4 件");
    std::vector<float> shares;
    for (const auto& bar : Object::FindComponent<DialogCraftDetailData>()->m_ReviewDifficultyVotes)
        shares.push_back(bar->Value());
    EXPECT_THAT(shares, testing::ElementsAre(0.25f, 0, 0.75f, 0, 0));
    driver->Tap("PushClose");
    WaitForNoDialog();
}

}  // namespace
