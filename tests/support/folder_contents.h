#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Every file and folder below a folder, each with its modification time, and each file with its bytes: what a
/// program that must leave the folder alone can be seen to have changed.
using FolderContents = std::map<std::filesystem::path, std::string>;

FolderContents ContentsOf(const std::filesystem::path& folder);
/// Each path that was added, removed or changed, marked with +, - or ~; none when the two are equal.
std::vector<std::string> Changes(const FolderContents& before, const FolderContents& after);
