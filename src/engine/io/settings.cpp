/*
 * Keeps the settings as one flat, sorted map from dotted keys to text. Load parses the TOML files
 * through Read, and Flatten writes their values into a local map, so that the user's file
 * overwrites the defaults key by key. That map replaces the shared one only after the reading has
 * succeeded; a failure throws and leaves the earlier values in place. Get and Set work on the
 * shared map.
 */
#include "engine/io/settings.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/file.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Global<Values> g_values;

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", file.string(), reason));
}

// Recurses into tables with the path so far as the prefix: `port = 80` under `[net]` is stored as
// "net.port" with the text "80". Arrays and dates are refused.
void Flatten(const std::filesystem::path& file, const toml::table& table, const std::string& prefix, Values& values) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table())
            Flatten(file, *node.as_table(), key + ".", values);
        else if (node.is_string())
            values[key] = node.as_string()->get();
        else if (node.is_integer())
            values[key] = fmt::to_string(node.as_integer()->get());
        else if (node.is_floating_point())
            values[key] = fmt::to_string(node.as_floating_point()->get());
        else if (node.is_boolean())
            values[key] = fmt::to_string(node.as_boolean()->get());
        else
            Refuse(file, key + " must be a text, a number or a boolean");
    }
}

void Read(const std::filesystem::path& file, Values& values) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Refuse(file, "it cannot be opened");
    try {
        Flatten(file, toml::parse(*text), "", values);
    } catch (const toml::parse_error& error) {
        Refuse(file, fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

}  // namespace

void Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile) {
    Values values;
    Read(defaultsFile, values);
    // With an error code, a missing file merely gives false, while a failed lookup sets `error`
    // and is not mistaken for a missing file.
    std::error_code error;
    const bool exists = std::filesystem::exists(userFile, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot read the folder {}: {}", userFile.parent_path().string(), error.message()));
    if (exists) Read(userFile, values);
    *g_values = std::move(values);
}

std::string Settings::Get(std::string_view key) {
    if (const auto found = g_values->find(key); found != g_values->end()) return found->second;
    Log::Error("There is no setting {}", key);
    return {};
}

// Adds the key if no file had it. A later Load drops the change, since it replaces the whole map.
void Settings::Set(std::string_view key, std::string_view value) { (*g_values)[std::string(key)] = value; }

}  // namespace engine
