#pragma once

#include <filesystem>

namespace engine {

/// Where the application's files are.
class Paths {
public:
    /// The folder of the running program.
    static std::filesystem::path Programs();
    /// The application's package: the read-only files it ships with.
    static std::filesystem::path Assets();
    /// The player's folder, for everything the application writes.
    static const std::filesystem::path& Data();
    /// Chooses that folder and creates it; throws when it cannot.
    static void SetData(const std::filesystem::path& folder);
};

}  // namespace engine
