#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/temp_dir.h"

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

TEST(Launch, ADataFolderThatCannotBeReadIsNamedAndOneThatTakesNoWritesIsUsedAsItIs) {
    namespace fs = std::filesystem;
    const TempDir top;
    const fs::path unreadable = top / "unreadable", readOnly = top / "read-only";
    fs::create_directory(unreadable);
    fs::create_directory(readOnly);
    fs::permissions(top.Path(), fs::perms(0711));
    fs::permissions(unreadable, fs::perms::none);
    fs::permissions(readOnly, fs::perms(0555));

    for (const char* ask : {"--devtools", "--print-local-server-folder"}) {
        Program program("brix-drive", {"--data", unreadable, ask}, true, true);
        EXPECT_THAT(program.ReadLine(), HasSubstr("folder " + unreadable.string() + ": Permission denied")) << ask;
        EXPECT_EQ(program.Finish(), 1);
    }
    Program program("brix-drive", {"--data", readOnly}, true, true);
    program.WriteLine("frames 1");
    std::string line;
    while (!(line = program.ReadLine()).starts_with('{') && program.HasOutput()) continue;
    EXPECT_EQ(line, R"({"ok":true})");
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_TRUE(fs::is_empty(readOnly));
    fs::permissions(unreadable, fs::perms::owner_all);
}

TEST(Launch, ALocalServerIsWantedUnlessAnotherIsNamed) {
    const TempDir plain, configured;
    std::ofstream(configured / "settings.toml") << "server.url = 'https://example.org/brixsrv/'\n";
    const auto folderFor = [](std::vector<std::string> arguments) {
        arguments.push_back("--print-local-server-folder");
        return Program("brix", arguments, true).ReadLine();
    };
    EXPECT_EQ(folderFor({"--data=" + plain.Path().string()}), plain / "server");
    EXPECT_EQ(folderFor({"--data", plain.Path(), "--server", "https://example.org/"}), "");
    EXPECT_EQ(folderFor({"--data", configured.Path()}), "");
}

}  // namespace
