#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "support/local_server.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "support/within.h"

namespace {

using testing::HasSubstr;

TEST(Launch, BadInputEndsWithOneClearLine) {
    const TempDir good, broken;
    std::ofstream(broken / "settings.toml") << "[server\n";
    const struct {
        std::vector<std::string> arguments;
        std::string mentions;
    } cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "12x"}, "--size"},
        {{"--data", broken.Path()}, "settings.toml"},
        {{"--data", good.Path(), "--ca", good / "none.pem"}, "none.pem"},
    };
    for (const auto& [arguments, mentions] : cases) {
        Program program("brix-drive", arguments, true);
        EXPECT_THAT(program.ReadLine(), HasSubstr(mentions));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.Finish(), 1);
    }
}

/// Runs one frame of brix-drive on the data folder, with more options, and tells whether it answered.
bool RunsAFrame(Program& game) {
    game.WriteLine("frames 1");
    std::string line;
    while (!(line = game.ReadLine()).starts_with('{') && game.HasOutput()) continue;
    return line == R"({"ok":true})";
}

TEST(Launch, ADataFolderThatCannotBeReadIsNamedAndOneThatTakesNoWritesIsStillHeld) {
    namespace fs = std::filesystem;
    const TempDir top;
    const fs::path unreadable = top / "unreadable", readOnly = top / "read-only";
    fs::create_directory(unreadable);
    fs::create_directories(readOnly / "files");
    fs::permissions(top.Path(), fs::perms(0711));
    fs::permissions(unreadable, fs::perms::none);
    fs::permissions(readOnly / "files", fs::perms(0777));
    fs::permissions(readOnly, fs::perms(0555));

    Program refused("brix-drive", {"--data", unreadable}, true, true);
    EXPECT_EQ(refused.ReadLine(), "brix: cannot use the data folder " + unreadable.string() + ": Permission denied");
    EXPECT_EQ(refused.Finish(), 1);

    // Its folders that do take writes must not have two games writing in them.
    const std::vector<std::string> arguments{"--data", readOnly, "--server", "https://127.0.0.1:9/brixsrv/"};
    Program game("brix-drive", arguments, true, true);
    EXPECT_TRUE(RunsAFrame(game));
    Program second("brix-drive", arguments, true, true);
    EXPECT_EQ(second.ReadLine(), "brix: another Brix is using the data folder " + readOnly.string());
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(fs::is_empty(readOnly / "files"));
    fs::permissions(unreadable, fs::perms::owner_all);
}

TEST(Launch, ALocalServerIsStartedUnlessAnotherIsNamed) {
    const TempDir plain, named, configured;
    std::ofstream(configured / "settings.toml") << "server.url = 'https://example.org/brixsrv/'\n";
    const struct {
        std::vector<std::string> arguments;
        std::filesystem::path folder;
        bool isWanted;
    } cases[] = {
        {{"--data=" + plain.Path().string()}, plain.Path(), true},
        {{"--data", named.Path(), "--server", "https://example.org/"}, named.Path(), false},
        {{"--data", configured.Path()}, configured.Path(), false},
    };
    for (const auto& [arguments, folder, isWanted] : cases) {
        Program game("brix-drive", arguments, true);
        EXPECT_TRUE(RunsAFrame(game));
        EXPECT_EQ(exists(folder / "server/cert.pem"), isWanted) << folder;
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(Launch, AGameWaitsOutTheServerOfOneThatWasJustKilled) {
    const TempDir data;
    std::optional<LocalServer> ending(std::in_place, data / "server");
    Program game("brix-drive", {"--data", data.Path()}, true);
    std::string line;
    while ((line = game.ReadLine()).find("Waiting for the server") == std::string::npos && game.HasOutput()) continue;
    EXPECT_THAT(line, HasSubstr("Waiting for the server that holds " + (data / "server").string() + " to end"));
    // The passing of time is what is tested: a machine that runs much else may take this long to end a server.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ending.reset();
    EXPECT_TRUE(RunsAFrame(game));
    EXPECT_EQ(game.Finish(), 0);
}

/// Puts a copy of brix-drive in `folder`/bin, which finds its assets as the real one does, and the server that it
/// starts beside it.
void InstallGame(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "bin");
    fs::copy_file(engine::Paths::Programs() / "brix-drive", folder / "bin/brix-drive");
    fs::create_directory_symlink(engine::Paths::Assets(), folder / "assets");
}

TEST(Launch, ALocalServerThatCannotStartEndsTheGameWithItsReason) {
    namespace fs = std::filesystem;
    const TempDir top;
    // With no server beside it.
    InstallGame(top / "installed");
    fs::create_directories(top / "hanging/server");
    // The server reads its own list of banned words before it listens, and waits for a writer that never comes.
    ASSERT_EQ(mkfifo((top / "hanging/server/banned_words.txt").c_str(), 0600), 0);
    // The game waits out a server that still holds the folder, as that of a game just killed does for a moment.
    const LocalServer stays(top / "served/server");

    const struct {
        std::string program;
        std::filesystem::path data;
        std::string reason;
        bool waits;
    } cases[] = {
        {"brix-drive", top / "file",
         "brix-server: cannot use the folder " + (top / "file/server").string() + ": Not a directory", false},
        {"brix-drive", top / "hanging", "brix-server did not say that it was ready within 5 s", false},
        {"brix-drive", top / "served",
         "brix-server: another brix-server is using the folder " + (top / "served/server").string(), true},
        {top / "installed/bin/brix-drive", top / "missing",
         "cannot run " + (top / "installed/bin/brix-server").string() + ": No such file or directory", false},
    };
    fs::create_directories(top / "file");
    std::ofstream(top / "file/server") << "not a folder";
    for (const auto& [program, data, reason, waits] : cases) {
        Program game(program, {"--data", data}, true);
        std::string line;
        bool waited = false;
        // Past the log's lines, such as that of waiting for the server that holds the folder.
        while ((line = game.ReadLine()).starts_with('['))
            waited = waited || line.find("Waiting for the server that holds") != std::string::npos;
        EXPECT_THAT(line, testing::StartsWith("brix: the local server did not start: " + reason));
        EXPECT_EQ(waited, waits) << reason;
        EXPECT_EQ(game.ReadLine(), "");
        EXPECT_EQ(game.Finish(), 1);
    }
}

TEST(Launch, WhatTheLocalServerSaysOnceReadyIsHeardWhileItAnswers) {
    namespace fs = std::filesystem;
    const TempDir top;
    InstallGame(top / "installed");
    // The real server, which says much more than a pipe holds once it is ready, and a last line.
    const fs::path server = top / "installed/bin/brix-server";
    std::ofstream(server) << "#!/bin/bash\nexec '" << (engine::Paths::Programs() / "brix-server").string()
                          << "' \"$@\" > >(IFS= read -r ready; printf '%s\\n' \"$ready\"; "
                             "head -c 300000 /dev/zero | tr '\\0' .; printf '\\nthat is all\\n'; exec cat)\n";
    fs::permissions(server, fs::perms::owner_all);

    // Its errors kept apart from its answers, which could otherwise come in the middle of a long line of them.
    const fs::path errors = top / "errors.txt";
    Program game("/bin/sh",
                 {"-c", R"(exec "$0" --data "$1" 2>"$2")", top / "installed/bin/brix-drive", top / "data", errors});
    // The content comes through it.
    for (const char* command : {"tap PushButtonClose", R"(tap "OK")", "wait GotoMainMenu"}) {
        game.WriteLine(command);
        EXPECT_EQ(game.ReadLine(), R"({"ok":true})") << command;
    }
    EXPECT_TRUE(Within(std::chrono::seconds(20),
                       [&] { return engine::ReadFile(errors).value_or("").find("that is all") != std::string::npos; }));
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
