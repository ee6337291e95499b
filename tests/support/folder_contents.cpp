/*
 * Records a folder tree as text per path and compares two such records. As the text includes the
 * modification time, a file rewritten with the same bytes still counts as changed.
 */
#include "support/folder_contents.h"

#include <fmt/format.h>

#include "engine/io/file.h"

FolderContents ContentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto time = entry.last_write_time().time_since_epoch().count();
        contents[entry.path()] =
            fmt::format("modified {}: {}", time, entry.is_directory() ? "(folder)" : *engine::ReadFile(entry.path()));
    }
    return contents;
}

// With a and b before, and a changed b and a new c after, the result is "- a", "~ b", "+ c":
// additions come last.
std::vector<std::string> Changes(const FolderContents& before, const FolderContents& after) {
    std::vector<std::string> changes;
    for (const auto& [path, was] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            changes.push_back("- " + path.string());
        else if (now->second != was)
            changes.push_back("~ " + path.string());
    }
    for (const auto& [path, is] : after)
        if (!before.contains(path)) changes.push_back("+ " + path.string());
    return changes;
}
