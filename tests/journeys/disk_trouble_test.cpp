/*
 * Makes the game's writes fail and checks that it recovers. A limit on file size ends the process
 * with SIGXFSZ when a write goes beyond it, which leaves a half-written file behind; the first two
 * tests use this and look for the remains before and after the next start. The last test has the
 * signal ignored, so that the same write returns an error and the game has to name the cause and
 * offer another try.
 */
#include <csignal>

#include "engine/io/file.h"
#include "support/journey_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Room for the preferences and the asset list but not for all the content, and room for none of them.
constexpr rlim_t kNearlyFull = 200'000, kFull = 50;
// The second message is for ENOSPC and EDQUOT, the first for other refusals, such as a file over
// the limit or a folder that cannot be made.
constexpr char kCannotWrite[] = "データフォルダーに書き込めないため、\nデータを保存できませんでした。";
constexpr char kDiskFull[] = "端末の空き容量が足りないため、\nデータを保存できませんでした。";
constexpr char kNoConnection[] = "通信エラー";

// Whichever step is under way when the process ends throws this, so the steps are passed to
// EXPECT_THAT as a lambda.
const auto kGameEnded = testing::ThrowsMessage<DriveError>(testing::HasSubstr("the game has ended"));

class DiskTrouble : public JourneyTest {
protected:
    // Gives the game a preference to save, so that the save runs into the limit in force.
    void ChangeVolume() { player.TapAll({"PushOption", "m_BGMVolume", "PushCraft", "Page0"}); }
    // The name shows that the account is intact, and adding a part that the downloaded content is
    // usable. Slot 1 must be empty.
    void ExpectAWorkingGameOf(const std::string& name) {
        player.Continue();
        player.Tap("PushRanking");
        EXPECT_EQ(player.TextOf("m_NameText"), name);
        player.Tap("PushCraft");
        player.Create(1);
        player.AddPart("基本の形", "円");
    }
};

TEST_F(DiskTrouble, TheGameIsKilledHalfWayThroughAWrite) {
    player.FirstStart("無事な人");
    player.Game().LimitFileSize(kFull);
    EXPECT_THAT([&] { ChangeVolume(); }, kGameEnded);
    // The dot is the device folder itself, where the preferences are saved.
    EXPECT_THAT(UnfinishedWrites(), ElementsAre("."));

    // The limit went with the old process, so the new one can write again.
    player.KillAndRestart();
    player.Continue();
    EXPECT_THAT(UnfinishedWrites(), IsEmpty());
    player.TapAll({"PushOption", "PushReDownload", Showing("YES")});
    player.Wait(Showing("OK"));
    // Set just before the download begins: the small files fit into 200,000 bytes, and the game
    // ends at a larger one.
    player.Game().LimitFileSize(kNearlyFull);
    player.Tap(Showing("OK"));
    EXPECT_THAT([&] { player.Continue(); }, kGameEnded);

    player.KillAndRestart();
    player.Tap(Showing("OK"));
    ExpectAWorkingGameOf("無事な人");
}

TEST_F(DiskTrouble, EveryStartRemovesWhatKilledWritesLeftWhereverTheyWere) {
    // The first save holds the new device's UUID.
    player.Wait("PushButtonClose");
    player.Game().LimitFileSize(kFull);
    EXPECT_THAT([&] { player.TapAll({"PushButtonClose", Showing("OK")}); }, kGameEnded);
    EXPECT_THAT(UnfinishedWrites(), ElementsAre("."));
    player.KillAndRestart();
    player.Wait("PushButtonClose");
    EXPECT_THAT(UnfinishedWrites(), IsEmpty());

    player.Tap("PushButtonClose");
    player.Wait(Showing("OK"));
    player.Game().LimitFileSize(kNearlyFull);
    EXPECT_THAT([&] { player.TapAll({Showing("OK"), "GotoMainMenu"}); }, kGameEnded);
    const std::vector<std::filesystem::path> left = UnfinishedWrites();
    ASSERT_THAT(left, testing::SizeIs(1));
    // The first element of the path is enough, as the file may lie in a folder further down.
    EXPECT_EQ(*left[0].begin(), "files");
    player.KillAndRestart();
    // The download is still waiting for its OK here, so it is the start that has cleared up, not
    // the download.
    player.Wait(Showing("OK"));
    EXPECT_THAT(UnfinishedWrites(), IsEmpty());
    player.TapAll({Showing("OK"), "GotoMainMenu"});
    player.Fill("m_EditName", "無事な人");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.WaitForMenu();
}

TEST_F(DiskTrouble, AWriteThatTheDeviceRefusesIsNamedAsTheCause) {
    // A process passes an ignored signal on to the programs it starts. The game started in between
    // therefore gets an error from a write over the limit and lives on, while the test itself
    // returns to its former handling.
    const auto before = std::signal(SIGXFSZ, SIG_IGN);
    player.Restart();
    std::signal(SIGXFSZ, before);
    player.Excuse("Cannot write");
    player.Excuse("I/O Error");
    player.Excuse("Trace: ");
    player.Excuse("Invalid download results");
    player.Excuse("Couldn't connect to server");
    player.Excuse("Can not find downloaded files");
    player.Excuse("cannot rename");

    player.Wait("PushButtonClose");
    player.Game().LimitFileSize(kFull);
    player.Tap("PushButtonClose");
    player.Wait(Showing(kCannotWrite));
    player.Game().LimitFileSize(RLIM_INFINITY);
    player.Look("cannot_write");
    // Acknowledging a failure starts the next try, so the next cause has to be in place before the
    // present message is dismissed. The steps below keep to this order.
    player.Do(fmt::format("refuse-writes {}", ENOSPC));
    player.Acknowledge(kCannotWrite);
    player.Wait(Showing(kDiskFull));
    player.Do("refuse-writes 0");
    player.Look("disk_full");
    // Once the disk has room, a try that fails for want of the server says so; a quota is a full disk too.
    server.Cut();
    player.Acknowledge(kDiskFull);
    player.Wait(Showing(kNoConnection));
    server.Resume();
    player.Do(fmt::format("refuse-writes {}", EDQUOT));
    player.Acknowledge(kNoConnection);
    player.Wait(Showing(kDiskFull));
    player.Do("refuse-writes 0");
    // A folder that cannot be made is refused too, and so, once all is downloaded, is an asset list that cannot take
    // its place.
    const std::filesystem::path files = device / "files",
                                list = files / "allassetinformations/allassetinformations.infos";
    std::filesystem::remove_all(files);
    // An empty file now has the name of the folder, so the folder cannot be made until the file is
    // removed.
    ASSERT_TRUE(engine::WriteFileAtomically(files, ""));
    player.Acknowledge(kDiskFull);
    player.Wait(Showing(kCannotWrite));
    std::filesystem::remove(files);
    player.Game().LimitFileSize(kNearlyFull);
    player.Acknowledge(kCannotWrite);
    player.Tap(Showing("OK"));
    player.Wait(Showing(kCannotWrite));
    player.Game().LimitFileSize(RLIM_INFINITY);
    // A folder in the place of the list cannot be replaced by a file, so the last step of the
    // download fails. This needs the list not to exist yet, which holds because no download has
    // finished.
    ASSERT_TRUE(std::filesystem::create_directory(list));
    player.Acknowledge(kCannotWrite);
    player.Wait(Showing(kCannotWrite));
    std::filesystem::remove(list);
    player.TapAll({Showing("OK"), "GotoMainMenu"});
    player.Fill("m_EditName", "無事な人");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.WaitForMenu();

    player.Game().LimitFileSize(kFull);
    // The game outlives the refused save. The restart then shows that the failed write has not
    // spoilt the preferences stored before.
    ChangeVolume();
    player.Restart();
    ExpectAWorkingGameOf("無事な人");
}

}  // namespace
