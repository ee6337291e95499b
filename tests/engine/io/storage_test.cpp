/*
 * Writes preferences and settings to a temporary folder and checks what survives restarts, failed
 * writes, a killed process and damaged files. Opening the same file again stands for a restart.
 * Failures are provoked with the system's file size limit or with RefuseWritesForTesting, and the
 * folder is then searched for leftovers.
 */
#include <csignal>
#include <set>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Storage : testing::Test {
    // Runs before the members are destroyed, so the globals are reset while the folder and the log
    // capture still exist.
    ~Storage() override { ResetGlobals(); }

    TempDir folder;
    LogCapture log;
    // The folder "new" does not exist yet, so the first write has to create it.
    const fs::path file = folder / "new/file";
};

TEST_F(Storage, PreferencesSurviveARestartWithTheirKinds) {
    Preferences::Open(file);
    Preferences::SetString("name", "ブリックス");
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("tenth", 0.1f);
    // NAN is not accepted, and the 0.1 set before stays.
    Preferences::SetFloat("tenth", NAN);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    // Comes after the save and must be lost when the file is opened again.
    Preferences::SetInt("unsaved", 1);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("name"), "ブリックス");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    // The key holds a string, so asking for an integer gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("unsaved"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

    // With the file gone, a write would be noticed. Setting the value that is already stored does
    // not count as a change, so Save succeeds without writing.
    fs::remove(file);
    Preferences::SetInt("count", -7);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, so nothing is written";
    Preferences::DeleteAll();
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(file), "{}");
}

TEST_F(Storage, ASaveThatBreaksOffKeepsTheOldFileAndCanBeRepeated) {
    Preferences::Open(file);
    Preferences::SetString("key", "old");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("key", std::string(1000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit to 100 bytes; the hard limit stays, so the process may raise it
    // again.
    const rlimit fullDisk{100, usual.rlim_max};
    // Exceeding the limit would normally kill the process. With the signal ignored, the write
    // fails with EFBIG instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = Preferences::Save();
    // The limit is lifted before any expectation, since it holds for every file that the process
    // writes, test output included.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(RefusedWrite(), EFBIG);
    RefuseWritesForTesting(ENOSPC);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(RefusedWrite(), ENOSPC);
    EXPECT_EQ(log.Errors().size(), 2u);
    // The new value of 1000 characters never reached the file, not even in part, and the count
    // below shows that no temporary remained.
    EXPECT_EQ(ReadFile(file), R"({"key":"old"})");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);

    RefuseWritesForTesting(0);
    ForgetRefusedWrite();
    // Nothing was set again, so the failed saves must have left the change pending.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_GT(fs::file_size(file), 1000u);
    EXPECT_EQ(RefusedWrite(), 0);
}

TEST_F(Storage, ASaveKilledHalfWayLeavesATemporaryThatTheNextOpenRemoves) {
    Preferences::Open(file);
    Preferences::SetString("uuid", "old");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("uuid", std::string(1000, 'x'));

    if (const pid_t child = fork(); child == 0) {
        // The file size limit kills the process inside its write.
        const rlimit noCore{0, 0}, fullDisk{100, 100};
        // Keeps the killed child from leaving a core dump.
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        // The child inherits how signals are handled, so the deadly default is restored
        // explicitly.
        std::signal(SIGXFSZ, SIG_DFL);
        Preferences::Save();
        // Reached only if the save was not killed, which WIFSIGNALED then reports. _exit skips the
        // destructors and exit handlers that the child shares with the parent.
        _exit(0);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // The old file and the temporary that the child was writing.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 2);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("uuid"), "old");
    EXPECT_THAT(std::vector(fs::directory_iterator(file.parent_path()), {}), testing::ElementsAre(file));
}

TEST_F(Storage, UnfinishedWritesGoFromAFolderOrFromAllBelowIt) {
    // ownFolder carries the prefix of a temporary but is a folder, so both removals must spare it.
    const fs::path top = folder / "top", kept = top / "sub/kept", ownFolder = top / ".writing-folder";
    for (const fs::path& path : {top / ".writing-1", top / "sub/.writing-2", top / "sub/deeper/.writing-3", kept})
        ASSERT_TRUE(WriteFileAtomically(path, ""));
    fs::create_directories(ownFolder);
    const auto left = [&] {
        std::set<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (!entry.is_directory()) paths.insert(entry.path());
        return paths;
    };

    RemoveUnfinishedWrites(top);
    // Without the second argument only the folder itself is cleared, so .writing-1 goes and the
    // two deeper ones stay.
    EXPECT_EQ(left(), (std::set{top / "sub/.writing-2", top / "sub/deeper/.writing-3", kept}));
    RemoveUnfinishedWrites(top, true);
    EXPECT_EQ(left(), std::set{kept});
    EXPECT_TRUE(fs::is_directory(ownFolder));
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideAndNeverOverwritten) {
    // The first text is cut off, the second is valid JSON but not an object; both count as
    // unreadable.
    for (const char* broken : {R"({"id":"ab)", "[1]"}) {
        ASSERT_TRUE(WriteFileAtomically(file, broken));
        Preferences::Open(file);
        Preferences::SetInt("id", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(ReadFile(file.string() + ".unreadable"), R"({"id":"ab)");
    // The second file gets a number, so that it does not replace the one set aside before.
    EXPECT_EQ(ReadFile(file.string() + ".unreadable2"), "[1]");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Storage, TheUsersSettingsLieOverTheDefaults) {
    const fs::path defaults = folder / "defaults.toml";
    ASSERT_TRUE(WriteFileAtomically(defaults, "[server]\nurl = 'a'\nport = 80\n"));
    // The user's file does not exist yet, which is no error: the defaults stand alone.
    Settings::Load(defaults, file);
    EXPECT_EQ(Settings::Get("server.url"), "a");

    ASSERT_TRUE(WriteFileAtomically(file, "server.url = 'b'\n"));
    Settings::Load(defaults, file);
    EXPECT_EQ(Settings::Get("server.url"), "b");
    // The user's file replaces single keys, not the whole server table, so the port stays. Numbers
    // are read back as text.
    EXPECT_EQ(Settings::Get("server.port"), "80");

    ASSERT_TRUE(WriteFileAtomically(file, "\nserver.url = \n"));
    EXPECT_THAT([&] { Settings::Load(defaults, file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string() + ": line 2")));
}

}  // namespace
}  // namespace engine
