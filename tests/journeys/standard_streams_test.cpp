#include <chrono>
#include <csignal>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "support/within.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A port on loopback that nobody listens on at the moment.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool accepted = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return accepted;
}

TEST(StandardStreams, AServerStartedWithAllThreeClosedListensAndPrintsIntoNoneOfItsFiles) {
    const TempDir data;
    const int port = FreePort();
    // As a launcher that closes them would start it.
    Program server("/bin/sh", {"-c", R"(exec "$0" --data "$1" --port "$2" <&- >&- 2>&-)",
                               engine::Paths::Programs() / "brix-server", data.Path(), std::to_string(port)});
    ASSERT_TRUE(Within(20s, [&] { return Accepts(port); })) << "it does not listen";
    EXPECT_EQ(server.Streams(), std::vector<fs::path>(3, "/dev/null"));

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Finish(), 0);
    // Its ready line, had it gone to the database's descriptor, would have overwritten the file's header.
    EXPECT_TRUE(engine::ReadFile(data / "brix.sqlite").value_or("").starts_with("SQLite format 3"));
}

TEST(StandardStreams, AGameWhoseErrorsCannotBeWrittenPlaysOnOrIsRefusedAsUsual) {
    const struct {
        const char* where;
        const char* redirection;
    } cases[] = {
        // As when the pager that read a terminal's output was quit.
        {"a pipe whose reader has ended", "exec 2> >(:); wait $!"},
        {"a full disk", "exec 2>/dev/full"},
    };
    for (const auto& [where, redirection] : cases) {
        SCOPED_TRACE(where);
        const TempDir data;
        const auto start = [&] {
            return std::make_unique<Program>(
                "/bin/bash", std::vector<std::string>{"-c", fmt::format(R"({}; exec "$0" --data "$1")", redirection),
                                                      engine::Paths::Programs() / "brix-drive", data.Path()});
        };
        const auto game = start();
        // The start-up download and its own local server log as they go.
        for (const char* command : {"tap PushButtonClose", R"(tap "OK")", "tap GotoMainMenu", "wait m_EditName"}) {
            game->WriteLine(command);
            EXPECT_EQ(game->ReadLine(), R"({"ok":true})") << command;
        }
        // A second game on the folder cannot say why it ends, and ends all the same.
        EXPECT_EQ(start()->Finish(), EXIT_FAILURE);
        EXPECT_EQ(game->Finish(), 0);
    }
}

}  // namespace
