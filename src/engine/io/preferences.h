#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The player's small key-value store. A key holds one string, integer or float; asking for another kind gives the
/// default. Changes reach the disk only through Save.
class Preferences {
public:
    /// Reads the store from a file, which need not exist. One that cannot be read is renamed to
    /// "<name>.unreadable" (with a number when that is taken), and the store starts empty. What a save that was
    /// killed left in the file's folder is deleted.
    static void Open(const std::filesystem::path& path);

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    /// A value that is not finite is refused.
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file, readable by its owner alone, if anything changed. False, with a logged error, when changes
    /// remain unsaved.
    static bool Save();
};

}  // namespace engine
