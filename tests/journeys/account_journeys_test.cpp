/*
 * Plays through what a user does with an account: choosing and changing a name, handing the
 * account to a second device, setting volumes, downloading afresh, reading the help and sending
 * feedback. The steps of the fixture join up: IssueCode starts at the menu and ends with the code
 * on screen, which is where ExpectSignedOut begins. The game behind `player` keeps its data in
 * folder/device. A hand-off adds a second Player with a folder of its own on the same server, so
 * the account can reach it through the server alone.
 */
#include "engine/io/file.h"
#include "support/journey_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AccountJourney : public JourneyTest {
protected:
    // Leaves the player on the ranking page, from which PushChangeName can be tapped next.
    static std::string NameOf(Player& someone) {
        someone.Tap("PushRanking");
        return someone.TextOf("m_NameText");
    }
    /// From the menu.
    std::string IssueCode() {
        player.TapAll({"PushOption", "PushCangeDevice"});
        player.Look("handoff_guide");
        player.Tap("PushCreateID");
        player.Look("handoff_question");
        player.Tap("PushYes");
        player.Look("handoff_code");
        return player.TextOf("m_HandoffCodeView");
    }
    /// From where IssueCode has ended.
    void ExpectSignedOut() {
        // A signed-out device still opens its menus; what gives it away is that the list it asks
        // for on the ranking page is refused.
        player.TapAll({"CloseDialog", "PushClose", "PushRanking", "PushCraftRanking"});
        player.Acknowledge("リストの取得に失敗しました");
    }
    static void SendCode(Player& someone, const std::string& code) {
        someone.Fill("m_CodeInput", code);
        someone.Tap("PushButtonSend");
    }
    // The key is given without its prefix: "display_uid" reads
    // velmor.physics.craft.webapi.display_uid.
    std::string StoredIdentity(const std::string& key) {
        const Json preferences = ParseJson(ReadFile(folder / "device/preferences.json").value()).value();
        return preferences.at("velmor.physics.craft.webapi." + key);
    }
    /// Where the two volume sliders' handles are.
    std::vector<Json> Volumes() {
        // The order of the handles matters to the caller, which takes the first to be that of
        // m_BGMVolume.
        player.Wait("OptionPage");
        std::vector<Json> places;
        for (const Json& handle : player.FindAll("Handle")) places.push_back(handle["px"]);
        return places;
    }
};

TEST_F(AccountJourney, ANameIsChosenAndChangedButNeverToABannedOne) {
    player.Look("first_dialog");
    player.Tap("PushButtonClose");
    player.Wait(Showing("OK"));
    player.Look("download_notice");
    player.Tap(Showing("OK"));
    player.Look("download");
    player.Wait("GotoMainMenu");
    player.Look("title");
    player.Tap("GotoMainMenu");
    player.Fill("m_EditName", "くたばれ");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.Acknowledge("その言葉は使えません！");
    player.Fill("m_EditName", "はじめの名前");
    player.Tap("m_Toggle");
    player.Look("name");
    player.Tap("PushButtonStart");
    EXPECT_EQ(NameOf(player), "はじめの名前");

    player.Tap("PushChangeName");
    player.Fill("m_EditName", "くたばれ");
    player.Tap("PushButtonChange");
    player.Acknowledge("その言葉は使えません！");
    // 32 kana, which are 96 bytes in UTF-8. Reading the name back whole after a restart shows that
    // neither the game nor the server cuts it short.
    const std::string longest = "じゅげむじゅげむごこうのすりきれかいじゃりすいぎょのすいぎょうま";
    player.Fill("m_EditName", longest);
    player.Look("rename");
    player.Tap("PushButtonChange");
    // The rename has to come through before the restart, which could otherwise cut it off.
    player.Wait("m_UserData");
    player.Restart();
    player.Continue();
    EXPECT_EQ(NameOf(player), longest);
    player.Look("profile");
}

TEST_F(AccountJourney, AHandOffMovesTheCraftsAndSignsTheOldDeviceOut) {
    player.FirstStart("引っ越す人");
    player.Create(2);
    player.AddPart("基本の形", "円");
    player.Save();
    player.Leave();
    const std::string code = IssueCode();

    Player moved(folder / "second", server);
    // A new device takes a code before any name has been chosen. The refusal leaves the input
    // open, so the right code can follow at once.
    SendCode(moved, "WRONG");
    moved.Acknowledge("無効な引き継ぎコードです");
    SendCode(moved, code);
    moved.Tap(Showing("OK"));
    moved.Continue();
    EXPECT_EQ(NameOf(moved), "引っ越す人");
    moved.Tap("PushCraft");
    moved.Edit(2);
    EXPECT_EQ(moved.Parts().size(), 1);

    // The first device has stood at its code since IssueCode and learns of the move only now, when
    // it asks for a list.
    ExpectSignedOut();
    player.Restart();
    player.Look("handoff_issued");
    // The code has been used up by the other device, so this one must stay shut out: the code
    // remains on view and the way to the menu does not appear.
    SendCode(player, code);
    player.Acknowledge("[引き継ぎエラー]");
    player.Tap("PushButtonClose");
    EXPECT_EQ(player.TextOf("m_HandoffCodeView"), code);
    EXPECT_FALSE(player.Sees("GotoMainMenu"));
}

TEST_F(AccountJourney, ADeviceThatIssuedACodeGoesOnOnceItIsGivenIt) {
    player.FirstStart("とどまる人");
    IssueCode();
    player.Restart();
    player.Tap(Showing("IDを確認する"));
    // The code is read here, after a restart, instead of being kept from IssueCode, so the test
    // also covers looking it up again.
    const std::string code = player.TextOf("m_HandoffCodeView");
    player.Tap("CloseDialog");
    player.Restart();
    SendCode(player, code);
    player.Continue();

    // Continue now gets through without a code, so the device no longer counts as handed over.
    player.Restart();
    player.Continue();
    EXPECT_EQ(NameOf(player), "とどまる人");
}

TEST_F(AccountJourney, AHandOffFromTheMenuReplacesTheAccountThere) {
    player.FirstStart("引っ越す人");
    const std::string code = IssueCode();

    Player other(folder / "second", server);
    other.FirstStart("前の人");
    other.TapAll({"PushOption", "PushCangeDevice", "PushInputID"});
    other.Look("handoff_input");
    SendCode(other, code);
    other.Continue();
    EXPECT_EQ(NameOf(other), "引っ越す人");
    // Nothing has touched the first device since IssueCode, as ExpectSignedOut requires.
    ExpectSignedOut();
}

TEST_F(AccountJourney, VolumesAndTheAccountOutlastARestartAndANewDownload) {
    player.FirstStart();
    player.Tap("PushOption");
    const std::vector<Json> loudest = Volumes();
    player.Tap("m_BGMVolume");
    const std::vector<Json> chosen = Volumes();
    // Had the tap moved nothing, the comparison after the restart would prove nothing, so the test
    // stops here in that case. The second handle must have stayed where it was.
    ASSERT_THAT(chosen, ElementsAre(testing::Lt(loudest.at(0)), loudest.at(1)));
    player.Look("options");
    player.Tap("PushCraft");
    player.WaitForMenu();

    player.Restart();
    player.Continue();
    player.Tap("PushOption");
    EXPECT_EQ(Volumes(), chosen);

    // A file that belongs to no download. If it is gone afterwards, the folder was cleared and not
    // merely written over.
    const auto stray = folder / "device/files/stray";
    ASSERT_TRUE(WriteFileAtomically(stray, ""));
    player.Tap("PushReDownload");
    player.Look("download_again");
    player.TapAll({Showing("YES"), Showing("OK")});
    player.Continue();
    EXPECT_FALSE(exists(stray));
    EXPECT_EQ(NameOf(player), "ためし");
    player.Tap("PushCraft");
    player.Create(1);
    player.AddPart("基本の形", "円");
}

TEST_F(AccountJourney, HelpAndInformationShowAndFeedbackKeepsTheSecret) {
    // Written before the restart so that the game finds the address when it starts.
    ASSERT_TRUE(WriteFileAtomically(folder / "device/settings.toml", "links.support_address = 'help@example.org'"));
    player.Restart();
    player.FirstStart();

    const std::pair<const char*, const char*> pages[] = {{"PushHelp", "クラフトのつくりかた"},
                                                         {"PushButtonUpLoad", "クラフトの公開"},
                                                         {"PushInfo", "お知らせ"},
                                                         {"PushButtonReleaseNote", "リリースノート"},
                                                         {"PushButtonBrixWeb", "Brixについて"},
                                                         {"PushButtonOrboWeb", "Orboについて"},
                                                         {"PushButtonVelmorGames", "ゲーム一覧"}};
    for (const auto& [button, title] : pages) {
        player.Tap(button);
        // The title must be the first line of the page, so a page that merely mentions it further
        // down does not pass.
        player.Until(title, [&] { return player.TextOf("WebView").starts_with(fmt::format("\n{}\n", title)); });
        player.Look(button);
    }

    player.TapAll({"PushOption", "PushFeedback"});
    ASSERT_THAT(player.Links(), ElementsAre(testing::StartsWith("mailto:help@example.org?")));
    // In the link %3A is a colon and %0A a line break, so the identity has to be there in full, up
    // to the end of its line. The other stored identity, u_uid, must not be in the link at all.
    EXPECT_THAT(player.Links()[0], HasSubstr("UUID%3A" + StoredIdentity("display_uid") + "%0A"));
    EXPECT_THAT(player.Links()[0], testing::Not(HasSubstr(StoredIdentity("u_uid"))));
}

}  // namespace
