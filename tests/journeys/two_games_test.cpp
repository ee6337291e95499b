/*
 * Starts several programs on one data folder and checks that a single game keeps it while the rest
 * are refused. The fixture's helper takes a snapshot of the folder, starts rivals one after
 * another, matches the refusal each prints and compares the folder again. Two tests call it in the
 * middle of a playthrough and then play on to the ranking, to show that the holder was not
 * disturbed. The other lets four games race for a new folder, then follows the winner and its
 * server until both have ended.
 */
#include <deque>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/io/file.h"
#include "support/folder_contents.h"
#include "support/journey_test.h"
#include "support/processes.h"

namespace {

namespace fs = std::filesystem;

/// Whether the process ends within the time.
bool Ends(pid_t process, int milliseconds) {
    // The server is a child of the game, not of the test, so waitpid could not wait for it; a
    // pidfd works for unrelated processes too and turns readable when the process ends.
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    // ESRCH means the process is already gone, which counts as ended; other errors give false.
    if (handle < 0) return errno == ESRCH;
    pollfd ending{.fd = handle, .events = POLLIN};
    const bool ended = poll(&ending, 1, milliseconds) == 1;
    close(handle);
    return ended;
}

class TwoGames : public JourneyTest {
protected:
    /// Starts another program on the device, which must say no more than the refusal and end.
    static void ExpectTurnedAway(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& refusal) {
        Program other(program, arguments, true);
        // One that was let in says something else first, and is killed with the test.
        const std::string said = other.ReadLine();
        EXPECT_EQ(said, refusal) << program;
        // The failure is already recorded, and a program that was let in may run on, so its end is
        // not waited for.
        if (said != refusal) return;
        EXPECT_EQ(other.ReadLine(), "");
        EXPECT_NE(other.Finish(), 0);
    }
    /// Whatever else starts on a device that a game holds goes away and touches nothing, not even what the game is
    /// writing meanwhile.
    void ExpectOthersToBeTurnedAway(const fs::path& data) {
        // Planted before the snapshot, so that a rival clearing these files away as leftovers
        // shows up as a change.
        for (const fs::path& folder : {data, data / "files"})
            ASSERT_TRUE(engine::WriteFileAtomically(folder / ".writing-under-way", "half"));
        const FolderContents before = ContentsOf(data);
        const std::string refusal = "brix: another Brix is using the data folder " + fs::canonical(data).string();
        ExpectTurnedAway("brix-drive", {"--data", data}, refusal);
        ExpectTurnedAway("brix-drive", {"--data", data, "--server", server.Url(), "--ca", server.Certificate()},
                         refusal);
        // The server refuses in its own words and names its subfolder, which is there only if a
        // server has used this device.
        if (exists(data / "server"))
            ExpectTurnedAway("brix-server", {"--data", data / "server", "--port", "0"},
                             "brix-server: another brix-server is using the folder " + (data / "server").string());
        EXPECT_THAT(Changes(before, ContentsOf(data)), testing::IsEmpty());
        for (const fs::path& folder : {data, data / "files"}) fs::remove(folder / ".writing-under-way");
    }
};

TEST_F(TwoGames, ASecondGameOnTheSameFolderTouchesNothingThereAndEnds) {
    player.TapAll({"PushButtonClose", Showing("OK"), "GotoMainMenu"});
    player.Wait("m_EditName");
    ExpectOthersToBeTurnedAway(device);
    player.Fill("m_EditName", "ひとりめ");
    player.TapAll({"m_Toggle", "PushButtonStart"});
    player.WaitForMenu();
    ExpectOthersToBeTurnedAway(device);

    player.Create(1);
    player.AddPart("基本の形", "円");
    player.Save();
    player.Leave();
    // A hold on the folder that outlived the killed process would turn the restarted game away
    // here.
    player.KillAndRestart();
    player.Continue();
    player.Tap("PushRanking");
    EXPECT_EQ(player.TextOf("m_NameText"), "ひとりめ");
}

TEST_F(TwoGames, OfGamesStartedAtOnceOnANewFolderOnePlaysOnTheOneServerItTrusts) {
    const fs::path fresh = folder / "fresh";
    // A deque never moves its elements as it grows at the end, and all four games are started
    // before the first is asked anything, so that they really compete.
    std::deque<Program> games;
    for (int count = 0; count < 4; ++count)
        games.emplace_back("brix-drive", std::vector<std::string>{"--data", fresh}, true);

    Program* winner = nullptr;
    for (Program& game : games) {
        try {
            game.WriteLine("frames 1");
        } catch (const std::runtime_error&) {
            // It has been turned away already.
        }
        // Skips log lines up to an answer or a refusal. If the output ends first, the last line
        // read matches neither and fails the check below.
        std::string line;
        while (!line.starts_with('{') && !line.starts_with("brix:") && game.HasOutput()) line = game.ReadLine();
        if (line == R"({"ok":true})") {
            EXPECT_EQ(winner, nullptr);
            winner = &game;
        } else {
            EXPECT_EQ(line, "brix: another Brix is using the data folder " + fs::canonical(fresh).string());
            EXPECT_EQ(game.Finish(), 1);
        }
    }
    ASSERT_NE(winner, nullptr);
    const std::vector<pid_t> servers = ServersOf(fresh / "server");
    ASSERT_EQ(servers.size(), 1u);

    // Downloading the content through it, which a certificate other than the one trusted would fail.
    for (const char* command : {"tap PushButtonClose", R"(tap "OK")", "wait GotoMainMenu"}) {
        winner->WriteLine(command);
        std::string answer;
        while (!answer.starts_with('{') && winner->HasOutput()) answer = winner->ReadLine();
        EXPECT_EQ(answer, R"({"ok":true})") << command;
    }
    // SIGKILL leaves the game no chance to stop its server, so the server has to end by itself,
    // here within 10,000 ms.
    winner->Signal(SIGKILL);
    EXPECT_EQ(winner->Finish(), -SIGKILL);
    EXPECT_TRUE(Ends(servers[0], 10'000)) << "the server outlived its game";
}

TEST_F(TwoGames, AGameOnItsOwnServerKeepsItAndTheFolderToItself) {
    const fs::path own = folder / "own";
    Player first(own);
    first.FirstStart("ひとりめ");
    first.Create(1);
    first.AddPart("基本の形", "円");
    first.Save();
    first.Leave();
    ExpectOthersToBeTurnedAway(own);
    first.Tap("PushRanking");
    EXPECT_EQ(first.TextOf("m_NameText"), "ひとりめ");
}

}  // namespace
