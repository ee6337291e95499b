#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash leaves either the old bytes or the new ones, making its folders as needed.
/// A failure is logged.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);

/// Deletes the temporary files that writes into the folder left behind when their process was killed. Those of
/// writes still under way, in this process or another, stay.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// The file that an untrusted relative name means in a folder; none when the name is absolute or leads elsewhere.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
