#include "engine/core/paths.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The held data folder. The lock lasts as long as the descriptor.
struct DataFolder {
    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        if (lock >= 0) close(lock);
    }
    fs::path path;
    int lock = -1;
};

Global<DataFolder> g_data;

/// A file of its own, so that nothing else in the folder need be opened to hold it.
constexpr char kLockFile[] = ".lock";

[[noreturn]] void Refuse(const fs::path& folder, int error) {
    throw std::system_error(error, std::generic_category(), "cannot use the data folder " + folder.string());
}

/// Opens the lock file, creating it when needed; -1 when the folder takes no writes and has none.
int OpenLock(const fs::path& folder) {
    const fs::path file = folder / kLockFile;
    // Closed on exec, or a program that the game starts would hold the folder after the game has ended.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW;
    if (const int lock = open(file.c_str(), kFlags | O_CREAT, 0644); lock >= 0) return lock;
    const int refusal = errno;
    if (const int lock = open(file.c_str(), kFlags); lock >= 0) return lock;
    if (errno != ENOENT) Refuse(folder, errno);
    Log::Warning("The data folder {} takes no writes ({})", folder.string(), std::strerror(refusal));
    return -1;
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder)
    : std::runtime_error("another process is using the folder " + folder.string()), folder(folder) {}

fs::path Paths::Programs() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path Paths::Assets() { return Programs().parent_path() / "assets"; }

const fs::path& Paths::Data() { return g_data->path; }

void Paths::SetData(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path path = fs::canonical(folder);
    DataFolder& data = *g_data;
    if (data.lock >= 0 && data.path == path) return;
    if (data.lock >= 0) close(std::exchange(data.lock, -1));

    const int lock = OpenLock(path);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lock);
        if (error == EWOULDBLOCK) throw FolderInUse(path);
        Refuse(path, error);
    }
    data.path = path;
    data.lock = lock;
}

}  // namespace engine
