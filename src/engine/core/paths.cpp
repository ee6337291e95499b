#include "engine/core/paths.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/global.h"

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

[[noreturn]] void Refuse(const fs::path& folder, int error) {
    throw std::system_error(error, std::generic_category(), "cannot use the data folder " + folder.string());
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

    // The folder's own descriptor, so that holding it needs no file there: a folder that takes no writes but whose
    // sub-folders do is held too. Closed on exec, or a program that the game starts would hold the folder after the
    // game has ended.
    const int lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) Refuse(path, errno);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lock);
        if (error == EWOULDBLOCK) throw FolderInUse(path);
        Refuse(path, error);
    }
    data.path = path;
    data.lock = lock;
}

}  // namespace engine
