#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash leaves either the old bytes or the new ones, making its folders as needed.
/// A failure is logged, and kept for RefusedWrite.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);

/// Deletes the temporary files that writes into the folder, and with `subfolders` into every folder below it too,
/// left behind when their process was killed. Only for a folder in which no write is under way: one that this
/// process holds, before it writes there.
void RemoveUnfinishedWrites(const std::filesystem::path& folder, bool subfolders = false);

/// How the device refused the last write that failed since ForgetRefusedWrite: its error number, such as ENOSPC
/// for a full disk or EACCES for a folder that takes no writes; 0 when none failed.
int RefusedWrite();
void ForgetRefusedWrite();
/// For writes that do not go through WriteFileAtomically: the error number with which one failed.
void NoteRefusedWrite(int error);
/// From now on every write fails as if the device refused it with this error number; 0 ends that. For tests of what
/// a full disk does, which cannot be had otherwise.
void RefuseWritesForTesting(int error);

/// The file that an untrusted relative name means in a folder; none when the name is absolute or leads elsewhere.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
