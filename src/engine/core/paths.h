#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Thrown when another process holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);
    const std::filesystem::path folder;
};

/// Where the application's files are.
class Paths {
public:
    /// The folder of the running program.
    static std::filesystem::path Programs();
    /// The application's package: the read-only files it ships with.
    static std::filesystem::path Assets();
    /// The player's folder, for everything the application writes.
    static const std::filesystem::path& Data();
    /// Chooses that folder, creates it and holds it for this process alone until the application ends: a lock that
    /// the system drops however the process ends. Throws FolderInUse when another process holds it, and another
    /// exception, naming the folder, when it cannot be used.
    static void SetData(const std::filesystem::path& folder);
};

}  // namespace engine
