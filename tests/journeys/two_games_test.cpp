#include "support/folder_contents.h"
#include "support/journey_test.h"

namespace {

namespace fs = std::filesystem;

class TwoGames : public JourneyTest {
protected:
    /// Starts another game on the same device, which must end by itself, and tells what it said.
    std::string StartAnother(const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"--data", device, "--server", server.Url(), "--ca", server.Certificate()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        Program other("brix-drive", arguments, true);
        // With its input closed, one that was let in would end too, as a game that someone quit.
        EXPECT_NE(other.Finish(), 0);
        std::string said;
        while (other.HasOutput()) said += other.ReadLine() + '\n';
        return said;
    }
    void ExpectTheSecondToBeTurnedAway() {
        const FolderContents before = ContentsOf(device);
        EXPECT_EQ(StartAnother(),
                  "brix: another Brix is using the data folder " + fs::canonical(device).string() + '\n');
        EXPECT_THAT(Changes(before, ContentsOf(device)), testing::IsEmpty());
    }
};

TEST_F(TwoGames, ASecondGameOnTheSameFolderTouchesNothingThereAndEnds) {
    player.TapAll({"PushButtonClose", Showing("OK"), "GotoMainMenu"});
    player.Wait("m_EditName");
    ExpectTheSecondToBeTurnedAway();
    player.Fill("m_EditName", "ひとりめ");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.WaitForMenu();
    ExpectTheSecondToBeTurnedAway();

    // run.sh asks for the server's folder before it starts the game, and is not turned away for that.
    Program ask("brix-drive", {"--data", device, "--print-local-server-folder"});
    EXPECT_EQ(ask.ReadLine(), device / "server");
    EXPECT_EQ(ask.Finish(), 0);

    player.Create(1);
    player.AddPart("基本の形", "円");
    player.Save();
    player.Leave();
    player.KillAndRestart();
    player.Continue();
    player.Tap("PushRanking");
    EXPECT_EQ(player.TextOf("m_NameText"), "ひとりめ");
}

}  // namespace
