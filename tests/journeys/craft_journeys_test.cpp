/*
 * Takes crafts through building, saving, clearing, publishing, sharing and withdrawing. The
 * fixture's constructor leaves the player in the editor with a new craft in slot 3, and the tests
 * refer to that slot throughout. A test builds a puzzle, plays it either from the editor or from
 * the slot's dialog, clears it with Solve or RetryDuringTheBanner, and may then go on to Publish,
 * which expects the question that follows a clear.
 */
#include "support/journey_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kBanned[] = "その言葉は使えません！";

class CraftJourney : public JourneyTest {
protected:
    CraftJourney() {
        player.FirstStart();
        player.Create(3);
    }

    /// A square, and the goal that a drawn line touches the floor.
    void BuildPuzzle() {
        // The square has no part in the goal, which concerns the drawn line; it gives the tests a
        // part to count or edit.
        player.AddPart("基本の形", "四角");
        player.Tap("PushButtonGoal");
        player.Choose("m_ClearTarget", "描いた線");
        player.Choose("m_ClearRange", "下の壁");
        player.Tap("PushButtonOK");
    }
    /// A square in the middle of the field, a target that stays where it is until a drawn line touches it, and the
    /// goal that it touches the floor.
    void BuildReleasedTarget() {
        player.AddPart("基本の形", "四角");
        player.Tap("SelectActionOption");
        player.Choose("m_DropdownActionList", "触れると動く");
        player.Choose("m_DropdownTouchTarget", "描いた線");
        // Here m_ClearTarget belongs to the options of the part and makes the square the target,
        // while in BuildPuzzle the same name is a list in the goal's dialog. PushBottonOK closes
        // the options, PushButtonOK the goal.
        player.TapAll({"m_ClearTarget", "PushBottonOK", "PushButtonGoal"});
        player.Choose("m_ClearRange", "下の壁");
        player.Tap("PushButtonOK");
    }
    /// Releases the target and taps the retry button while the banner of its clear is still showing.
    void RetryDuringTheBanner(const std::string& retryButton) {
        player.Wait(retryButton);
        player.Frames(60);
        player.Do("stroke -0.4 0.75 0 0.75 0.4 0.75");
        player.Frames(100);
        player.Tap(retryButton);
    }
    // Starts the play anew before it draws, so it needs a play that is already open. The short
    // line lies low and to the right, clear of the square in the middle, and has only to drop to
    // the floor. The retry button differs between a test play and a play from the menu, hence the
    // parameter.
    void Solve(const std::string& retryButton) {
        player.Tap(retryButton);
        player.Frames(60);
        player.Do("stroke 3 -3 3.3 -3 3.6 -3 3.9 -3");
    }
    void Publish(const std::string& title, const std::string& tag = "アート") {
        player.Tap("PushYes");
        player.Fill("m_EditTitle", title);
        player.Choose("m_Tag", tag);
        player.Fill("m_EditComment", "ひとこと");
        // The path tells this button from the PushUpload in the dialog of a slot.
        player.TapAll({"PushNext", "DialogStepUpload/Row/PushUpload"});
    }
    // Needs a text part to be selected, as it is just after it was added or tapped.
    void WriteText(const std::string& text) {
        player.Tap("SelectActionTextInput");
        player.Fill("m_InputField", text);
        player.Tap("PushButtonOK");
    }
};

TEST_F(CraftJourney, ASavedCraftIsThereAfterARestart) {
    player.AddPart("基本の形", "四角");
    // Drags the square from the middle to (-3, 1.5). Otherwise both parts would share a place and
    // the check that their x differ could not hold.
    player.Do("stroke 0 0 -1 0.5 -2 1 -3 1.5");
    player.AddPart("ボール", "鉄球");
    const std::vector<Json> built = player.Parts();
    ASSERT_EQ(built.size(), 2);
    player.Save();
    player.Leave();

    player.Restart();
    player.Continue();
    // An empty slot shows an invitation, and one slot is taken, so there must be one invitation
    // fewer than there are slots.
    EXPECT_EQ(player.FindAll("Invitation").size(), player.FindAll("Index").size() - 1) << "empty slots";
    player.Until("the thumbnail", [&] { return !player.Sees("Slot_3/Capture/Connecting"); });
    player.Edit(3);
    const std::vector<Json> opened = player.Parts();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0]["x"], opened[1]["x"]);
    // Places may shift a little in storage: an x of -3 may come back as -2.999 but not as -2.99.
    for (size_t i = 0; i < opened.size(); ++i)
        for (const char* key : {"x", "y", "angle"}) EXPECT_NEAR(opened[i][key], built[i][key], 0.002) << i << key;
}

TEST_F(CraftJourney, AClearedTestPlayIsPublishedSharedAndWithdrawn) {
    BuildPuzzle();
    player.Tap("PushButtonPhysicsMode");
    Solve("PushButtonRetry");
    Publish("はじめての問題");
    player.TapAll({"PushClose", "PuchClose"});
    player.Wait("Slot_3/Public");
    player.Look("slots");

    player.TapAll({Player::Slot(3), "PushGotoCraft"});
    EXPECT_THAT(player.TextOf("m_Message"), HasSubstr("「公開中」のため編集できません"));
    player.TapAll({"PushClose", "PushCancel", "PushRanking", "PushCraftRanking"});
    EXPECT_EQ(player.TextOf("m_Title"), "はじめての問題");
    player.Look("public_crafts");
    player.Tap("OnPressDetail");
    EXPECT_EQ(player.TextOf("m_InformationCreatorText"), "ためし");
    // The tag chosen in Publish was アート; the details add シリーズ to it.
    EXPECT_EQ(player.TextOf("m_InformationTagText"), "アートシリーズ");
    EXPECT_EQ(player.TextOf("m_InformationCommentText"), "ひとこと");
    player.Look("details");

    player.TapAll({"PushClose", "OnPressShare", "PushLine", "PushTwitter"});
    player.Until("both posts", [&] { return player.Links().size() == 2; });
    player.Look("share");
    player.Tap("PushClose");
    EXPECT_THAT(player.Links(), ElementsAre(HasSubstr("line.me"), HasSubstr("tweet?text=%22I%20uploaded")));
    EXPECT_FALSE(is_empty(folder / "device/pictures"));

    player.TapAll({"PushCraft", Player::Slot(3), "PushUpload", "PushPrivate", "PushClose", "PushCancel"});
    EXPECT_FALSE(player.Sees("Slot_3/Public"));
    // Editing was refused while the craft was public, so getting in shows that it has been
    // withdrawn, with its part intact.
    player.Edit(3);
    EXPECT_EQ(player.Parts().size(), 1);
}

TEST_F(CraftJourney, ASavedCraftIsClearedPublishedAndDescribedFromTheMenu) {
    BuildPuzzle();
    player.Save();
    player.Leave();
    EXPECT_FALSE(player.Sees("Slot_3/Cleared"));

    player.TapAll({Player::Slot(3), "PushPhysics"});
    Solve(Showing("リトライ"));
    player.Acknowledge("クリア情報を更新しました");
    player.Wait("Slot_3/Cleared");

    player.TapAll({Player::Slot(3), "PushUpload"});
    Publish("最初の題", "ノンジャンル");
    player.TapAll({"PushClose", "PuchClose", Player::Slot(3), "PushInfo", "PushEdit"});
    EXPECT_EQ(player.TextOf("m_TitleEdit"), "最初の題");
    player.Fill("m_TitleEdit", "次の題");
    player.Choose("m_Tag", "パズル");
    player.Tap("PushOk");
    player.Wait(Showing("クラフトの情報を変更しました。"));

    // After a restart the details cannot come from what the dialog still held.
    player.Restart();
    player.Continue();
    player.TapAll({Player::Slot(3), "PushInfo"});
    EXPECT_EQ(player.TextOf("m_Condition"), "公開中");
    EXPECT_EQ(player.TextOf("m_Title"), "次の題");
    EXPECT_EQ(player.TextOf("m_Tag"), "パズル");
    // The edit left the comment alone, so the one given to Publish must still be there.
    EXPECT_EQ(player.TextOf("m_Comment"), "ひとこと");
}

TEST_F(CraftJourney, APictureWhoseSaveWasCutShortIsGoneAtTheNextStart) {
    BuildPuzzle();
    player.Tap("PushButtonPhysicsMode");
    Solve("PushButtonRetry");
    Publish("はじめての問題");
    player.TapAll({"PushClose", "PuchClose", "PushRanking", "PushCraftRanking", "OnPressShare"});
    // The picture is larger than 1000 bytes, so the system ends the game in the middle of writing
    // it. The end may show at the tap or while waiting for the post, which is why both stand in
    // the checked block.
    player.Game().LimitFileSize(1000);
    EXPECT_THAT(
        [&] {
            player.Tap("PushTwitter");
            player.Until("the post", [&] { return !player.Links().empty(); });
        },
        testing::ThrowsMessage<DriveError>(HasSubstr("the game has ended")));
    EXPECT_THAT(UnfinishedWrites(), ElementsAre("pictures"));

    player.KillAndRestart();
    player.Continue();
    EXPECT_THAT(UnfinishedWrites(), testing::IsEmpty());
}

TEST_F(CraftJourney, ARetryDuringTheBannerOfATestPlayKeepsTheClear) {
    BuildReleasedTarget();
    player.Tap("PushButtonPhysicsMode");
    RetryDuringTheBanner("PushButtonRetry");
    // Long enough for the banner to have ended, had it gone on: the new try must neither be closed
    // nor interrupted by the question about publishing.
    player.Frames(240);
    EXPECT_TRUE(player.Sees("PushButtonRetry")) << "the new try goes on";
    EXPECT_FALSE(player.Sees("PushYes"));

    // Leaving the test play brings up the question that Publish starts from, though the try just
    // left was not cleared.
    player.Tap("PushButtonCraftMode");
    Publish("二度目の挑戦");
    player.TapAll({"PushClose", "PuchClose"});
    player.Wait("Slot_3/Public");
}

TEST_F(CraftJourney, ARetryDuringTheBannerOfAStoredCraftKeepsTheClear) {
    BuildReleasedTarget();
    player.Save();
    player.Leave();

    player.TapAll({Player::Slot(3), "PushPhysics"});
    RetryDuringTheBanner(Showing("リトライ"));
    player.Acknowledge("クリア情報を更新しました");
    player.Wait("Slot_3/Cleared");
}

TEST_F(CraftJourney, ABannedWordInATextPartOrATitleCanBeMended) {
    BuildPuzzle();
    player.AddPart("特殊パーツ", "テキスト");
    WriteText("くたばれ");
    player.TrySave();
    player.Acknowledge(kBanned);
    player.Wait("PushButtonPartsList");
    // A stroke of a single point is a tap. It selects the text in the middle again, as WriteText
    // needs.
    player.Do("stroke 0 0");
    WriteText("がんばれ");
    player.Save();

    player.Tap("PushButtonPhysicsMode");
    Solve("PushButtonRetry");
    Publish("くたばれ");
    player.Acknowledge(kBanned);
    // The refused title has led back to the question, so Publish can run again from its beginning.
    Publish("やさしい題");
    player.TapAll({"PushClose", "PuchClose", Player::Slot(3)});
    EXPECT_EQ(player.TextOf("m_Title"), "やさしい題");
}

}  // namespace
