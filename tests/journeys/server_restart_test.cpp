#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/io/file.h"
#include "support/player.h"
#include "support/processes.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// What a wait for the game or its server is given, on a machine that runs much else.
constexpr auto kPatience = 20s;

/// The port that the process listens on, found through its sockets in the kernel's table of them; empty while it
/// listens on none.
std::string ListeningPortOf(pid_t process) {
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path("/proc") / std::to_string(process) / "fd", error)) {
        const std::string target = fs::read_symlink(entry, error).string();
        if (target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
    }
    std::istringstream table(engine::ReadFile("/proc/net/tcp").value_or(""));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
        constexpr char kListening[] = "0A";
        if (state == kListening && sockets.contains(inode))
            return std::to_string(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
    }
    return "";
}

/// Whether a server answers on the port over a connection that trusts no certificate but that one.
bool AnswersTrusting(const std::string& port, const fs::path& certificate) {
    httplib::Client client("https://127.0.0.1:" + port);
    client.set_ca_cert_path(certificate.c_str());
    client.set_connection_timeout(1s);
    return static_cast<bool>(client.Get("/brixsrv/"));
}

/// Kills the one server of the folder, and waits for the game to have started another that answers with the
/// certificate trusted. It must listen on `port`, where the game calls, and the one killed must have been waited for.
void KillAndSeeItBack(const fs::path& folder, const fs::path& trusted, const std::string& port) {
    const std::vector<pid_t> before = ServersOf(folder);
    ASSERT_EQ(before.size(), 1u);
    const pid_t game = ParentOf(before[0]);
    ASSERT_EQ(kill(before[0], SIGKILL), 0);

    pid_t again = 0;
    std::string listening;
    for (const auto deadline = Clock::now() + kPatience; !again; std::this_thread::sleep_for(20ms)) {
        ASSERT_LT(Clock::now(), deadline) << "no server answers for the game again";
        for (const pid_t server : ServersOf(folder)) {
            const std::string its = server == before[0] ? "" : ListeningPortOf(server);
            if (its.empty() || !AnswersTrusting(its, trusted)) continue;
            again = server;
            listening = its;
        }
    }
    EXPECT_EQ(listening, port);
    EXPECT_EQ(ParentOf(again), game);
    EXPECT_THAT(ChildrenOf(game), testing::ElementsAre(testing::Pair(again, testing::Ne('Z'))));
}

TEST(ServerRestart, AServerKilledUnderTheGameComesBackWithTheCertificateItTrustsAndLeavesNoZombie) {
    const TempDir folder;
    const fs::path device = folder / "device", served = device / "server", trusted = folder / "trusted.pem";
    Player player(device);
    player.Frames(1);
    // The bytes the game read as it started, which are all it trusts.
    fs::copy_file(served / "cert.pem", trusted);
    const std::vector<pid_t> first = ServersOf(served);
    ASSERT_EQ(first.size(), 1u);
    const std::string port = ListeningPortOf(first[0]);
    ASSERT_NE(port, "");

    ASSERT_NO_FATAL_FAILURE(KillAndSeeItBack(served, trusted, port));
    // Downloads the content, and signs up.
    player.FirstStart("ふっかつ");
    player.Create(1);
    player.AddPart("基本の形", "円");
    for (int round = 0; round < 2; ++round) ASSERT_NO_FATAL_FAILURE(KillAndSeeItBack(served, trusted, port));
    player.Save();
    player.Leave();
    player.Tap("PushRanking");
    EXPECT_EQ(player.TextOf("m_NameText"), "ふっかつ");
}

/// Sends the command and gives the game's answer; the lines of its log before it are added to `said`.
std::string Answer(const Program& game, const std::string& command, std::vector<std::string>& said) {
    game.WriteLine(command);
    while (game.HasOutput()) {
        std::string line = game.ReadLine();
        if (line.starts_with('{')) return line;
        said.push_back(std::move(line));
    }
    return "";
}

TEST(ServerRestart, AServerThatCannotComeBackIsGivenUpAndTheGamePlaysOnWithoutIt) {
    const TempDir folder;
    const fs::path device = folder / "device", served = device / "server";
    Program game("brix-drive", {"--data", device}, true);
    std::vector<std::string> said;
    ASSERT_EQ(Answer(game, "frames 1", said), R"({"ok":true})");
    const std::vector<pid_t> servers = ServersOf(served);
    ASSERT_EQ(servers.size(), 1u);
    const pid_t gamePid = ParentOf(servers[0]);

    // A server started again cannot hold the folder, and ends at once.
    fs::rename(served, folder / "moved");
    std::ofstream(served) << "not a folder";
    ASSERT_EQ(kill(servers[0], SIGKILL), 0);
    const auto holds = [&](std::string_view part) {
        return std::ranges::count_if(said, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    const std::string failed = "the local server did not start again: brix-server: cannot use the folder " +
                               served.string() + ": Not a directory";
    // Frames pass while the game tries, or tries on for ever.
    for (const auto deadline = Clock::now() + kPatience; !holds("the game goes on without it") && holds(failed) < 10;) {
        ASSERT_LT(Clock::now(), deadline) << "the game neither started its server again nor gave up";
        ASSERT_EQ(Answer(game, "frames 1", said), R"({"ok":true})");
    }
    EXPECT_EQ(holds("the local server ended: signal 9 (Killed)"), 1);
    EXPECT_EQ(holds(failed), 3);
    EXPECT_EQ(holds("the local server did not start 3 times in a row; the game goes on without it"), 1);

    // The passing of time is what is tested: a while after it gave up, longer than it waits between its tries.
    said.clear();
    std::this_thread::sleep_for(2s);
    ASSERT_EQ(Answer(game, "frames 1", said), R"({"ok":true})");
    EXPECT_EQ(holds("did not start again"), 0);
    EXPECT_THAT(ChildrenOf(gamePid), testing::IsEmpty());

    // A new device's first call, its sign-up, fails as it would for a server that cannot be reached.
    for (const char* command : {"tap PushButtonClose", R"(tap "OK")"})
        EXPECT_EQ(Answer(game, command, said), R"({"ok":true})") << command;
    for (const auto deadline = Clock::now() + kPatience; !holds("/user/create: Failed to connect");) {
        ASSERT_LT(Clock::now(), deadline) << "the sign-up neither went through nor failed";
        ASSERT_EQ(Answer(game, "frames 1", said), R"({"ok":true})");
    }
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
