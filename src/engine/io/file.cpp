/*
 * Reads whole files into memory and replaces files by writing a temporary one beside the target
 * and renaming it over the target. Two global error numbers sit beside this: one remembers the
 * last refused write until it is forgotten, the other makes writes fail on purpose. A write that
 * is killed midway leaves its temporary file behind, which the cleanup recognises by the shared
 * name prefix. A separate check turns a relative name into a path below a folder, or into nothing.
 */
#include "engine/io/file.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Names a write's temporary file, in the folder of the file it replaces.
constexpr std::string_view kUnfinishedWrite = ".writing-";

/// The error number of the last write that failed, and the one that tests make every write fail with.
Global<int> g_refused, g_refusedForTesting;

// Owns a descriptor and closes it at the end of the scope. A failed open is held as a negative
// number, which callers test and the destructor skips.
struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    const int fd;
};

// A single write may take only part of the bytes, so the rest is offered again until none is left.
// On failure errno still tells the caller why.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes;
    // The size is only a hint for the allocation; the loop reads until the end of the file, even
    // if the file has grown since.
    bytes.reserve(static_cast<size_t>(status.st_size));
    char block[65536];
    while (const ssize_t count = read(file.fd, block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / (std::string(kUnfinishedWrite) + "XXXXXX")).string();
    std::error_code error;
    if (*g_refusedForTesting) {
        error.assign(*g_refusedForTesting, std::generic_category());
    } else if (std::filesystem::create_directories(folder, error); !error) {
        // This fills in the X's in place, so `temporary` names the real file from here on. The
        // file starts out private to its owner, hence the fchmod.
        const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
        // The fsync must come before the rename, or a power cut could leave the new name on
        // incomplete bytes. The chain stops at the first failure, whose errno is the one reported.
        if (file.fd < 0 || fchmod(file.fd, mode) != 0 || !WriteAll(file.fd, bytes) || fsync(file.fd) != 0 ||
            rename(temporary.c_str(), path.c_str()) != 0) {
            error.assign(errno, std::generic_category());
            if (file.fd >= 0) unlink(temporary.c_str());
        }
    }
    if (error) {
        Log::Error("Cannot write {}: {}", path.string(), error.message());
        NoteRefusedWrite(error.value());
        return false;
    }

    // The rename survives a power cut only once its folder is on disk too.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd >= 0) fsync(directory.fd);
    return true;
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder, bool subfolders) {
    std::error_code error;
    const auto removeFrom = [&error](auto entry) {
        for (decltype(entry) end; !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (entry->path().filename().string().starts_with(kUnfinishedWrite) && !entry->is_directory(ignored) &&
                std::filesystem::remove(entry->path(), ignored))
                Log::Info("Removed {}, which an interrupted write left behind", entry->path().string());
        }
    };
    // A folder that cannot be read has nothing of ours in it; links are not followed.
    constexpr auto kOptions = std::filesystem::directory_options::skip_permission_denied;
    if (subfolders)
        removeFrom(std::filesystem::recursive_directory_iterator(folder, kOptions, error));
    else
        removeFrom(std::filesystem::directory_iterator(folder, kOptions, error));
}

int RefusedWrite() { return *g_refused; }

void ForgetRefusedWrite() { *g_refused = 0; }

void NoteRefusedWrite(int error) { *g_refused = error; }

void RefuseWritesForTesting(int error) { *g_refusedForTesting = error; }

std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // "a/../b" becomes "b" and passes; "../b" and "a/" do not. An empty name fails at
    // has_filename, before begin() would be dereferenced.
    const bool inside = relative.is_relative() && relative.has_filename() && relative != "." &&
                        *relative.begin() != ".." && name.find('\0') == std::string_view::npos;
    return inside ? std::optional(folder / relative) : std::nullopt;
}

}  // namespace engine
