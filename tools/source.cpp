/*
 * Reads the source files and reports what is wrong with them by throwing, so that callers need no
 * error codes and can add the place with In.
 */
#include "source.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/io/file.h"

namespace content {

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

std::vector<Path> FilesIn(const Path& folder, const std::string& extension) {
    std::vector<Path> files;
    // The iterator's order is unspecified, hence the sort below. Subfolders are not entered, and
    // the extension includes its dot.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string ReadBytes(const Path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    Require(bytes.has_value(), "cannot read " + file.string());
    return std::move(bytes).value_or("");
}

engine::Fields ReadToml(const Path& file) {
    try {
        std::ostringstream json;
        // Goes through JSON so that sources can be read with the same Fields as other data.
        json << toml::json_formatter(toml::parse(ReadBytes(file)));
        return engine::Fields::Parse(json.view());
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

std::string UuidOf(const engine::Fields& entry) {
    const auto uuid = entry.Get<std::string>("uuid");
    // An empty uuid needs its own test, since the search finds no wrong character in it.
    Require(!uuid.empty() && uuid.find_first_not_of("0123456789") == std::string::npos, "\"uuid\" must be digits");
    return uuid;
}

}  // namespace content
