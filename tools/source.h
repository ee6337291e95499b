#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/bundle/fields.h"

namespace content {

using Path = std::filesystem::path;

/// Runs `work`, putting the place in front of the message of whatever it throws.
template <class Work>
auto In(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

void Require(bool condition, const std::string& otherwise);

/// The files of a folder with that extension, sorted by name.
std::vector<Path> FilesIn(const Path& folder, const std::string& extension);
std::string ReadBytes(const Path& file);
engine::Fields ReadToml(const Path& file);
/// The entry's "uuid", which also names its files.
std::string UuidOf(const engine::Fields& entry);

}  // namespace content
