#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

struct File {
    std::string bytes, contentType;
};

/// None for anything but a readable file that lies inside the folder once ".." and links are resolved.
std::optional<File> ReadFileInside(const std::filesystem::path& folder, const std::string& relativePath);

}  // namespace server
