#include <csignal>

#include "support/journey_test.h"

namespace {

/// Room for the preferences and the asset list but not for all the content, and room for none of them.
constexpr rlim_t kNearlyFull = 200'000, kFull = 50;

class DiskTrouble : public JourneyTest {
protected:
    void ChangeVolume() { player.TapAll({"PushOption", "m_BGMVolume", "PushCraft", "Page0"}); }
    void ExpectAWorkingGameOf(const std::string& name) {
        player.Continue();
        player.Tap("PushRanking");
        EXPECT_EQ(player.TextOf("m_NameText"), name);
        player.Tap("PushCraft");
        player.Create(1);
        player.AddPart("基本の形", "円");
    }
    /// The temporary files of saves that never ended, in the data folder.
    std::ptrdiff_t UnfinishedWrites() const {
        return std::ranges::count_if(std::filesystem::directory_iterator(folder / "device"), [](const auto& entry) {
            return entry.path().filename().string().starts_with(".writing-");
        });
    }
};

TEST_F(DiskTrouble, TheGameIsKilledHalfWayThroughAWrite) {
    player.FirstStart("無事な人");
    player.Game().LimitFileSize(kFull);
    EXPECT_THAT([&] { ChangeVolume(); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr("the game has ended")));
    EXPECT_EQ(UnfinishedWrites(), 1);

    player.KillAndRestart();
    player.Continue();
    EXPECT_EQ(UnfinishedWrites(), 0);
    player.TapAll({"PushOption", "PushReDownload", Showing("YES")});
    player.Wait(Showing("OK"));
    player.Game().LimitFileSize(kNearlyFull);
    player.Tap(Showing("OK"));
    EXPECT_THAT([&] { player.Continue(); },
                testing::ThrowsMessage<DriveError>(testing::HasSubstr("the game has ended")));

    player.KillAndRestart();
    player.Tap(Showing("OK"));
    ExpectAWorkingGameOf("無事な人");
}

TEST_F(DiskTrouble, WritesFailForAWhile) {
    const auto before = std::signal(SIGXFSZ, SIG_IGN);
    player.Restart();
    std::signal(SIGXFSZ, before);
    player.Excuse("Cannot write");
    player.Excuse("I/O Error");
    player.Excuse("Trace: ");
    player.Excuse("Invalid download results");

    player.Wait("PushButtonClose");
    player.Game().LimitFileSize(kFull);
    player.Tap("PushButtonClose");
    player.Wait(Showing("通信エラー"));
    player.Game().LimitFileSize(kNearlyFull);
    player.Acknowledge("通信エラー");
    player.Tap(Showing("OK"));
    player.Wait(Showing("通信エラー"));
    player.Game().LimitFileSize(RLIM_INFINITY);
    player.TapAll({Showing("OK"), "GotoMainMenu"});
    player.Fill("m_EditName", "無事な人");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.WaitForMenu();

    player.Game().LimitFileSize(kFull);
    ChangeVolume();
    player.Restart();
    ExpectAWorkingGameOf("無事な人");
}

}  // namespace
