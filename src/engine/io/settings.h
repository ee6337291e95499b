#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Links, addresses and keys that whoever installs the game may change, read from TOML. The game never writes them.
class Settings {
public:
    /// Reads the shipped defaults and then the user's file, if there is one, over them.
    /// Throws std::runtime_error with one line for the user when either cannot be read.
    static void Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile);

    /// The value of "table.key", numbers and booleans as their text. An unknown key is logged and reads as empty.
    static std::string Get(std::string_view key);

    /// Overrides a value for this run.
    static void Set(std::string_view key, std::string_view value);
};

}  // namespace engine
