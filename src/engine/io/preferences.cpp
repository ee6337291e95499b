/*
 * Keeps the preferences in one global store in memory, loaded by Open and written back only by
 * Save. Getters and setters work on the map alone, and a flag records whether anything differs
 * from the file. A file that cannot be understood is moved aside, so that a later save does not
 * overwrite it.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <map>
#include <variant>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

namespace engine {
namespace {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::filesystem::path path;  ///< Empty while there is no file that may be written.
    Values values;
    bool changed = false;
};

Global<Store> g_store;

// A value stored under another type gives the fallback too: asking for a float where an int is
// held does not convert it.
template <class T>
T Get(std::string_view key, const T& fallback) {
    const auto found = g_store->values.find(key);
    const T* value = found == g_store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = g_store->values.try_emplace(std::string(key));
    // A new entry starts as an empty string, so storing "" under a new key would look unchanged
    // without `isNew`. The comparison must come before the move below.
    g_store->changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

// All or nothing: one value of another kind, such as a list, null or a number too large for a
// float, makes the whole file unreadable.
std::optional<Values> ReadValues(const std::filesystem::path& path) {
    const std::optional<Json> document = ParseJson(ReadFile(path).value_or(""));
    if (!document || !document->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document->get_ref<const Json::object_t&>()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float() && std::isfinite(value.get<float>()))
            values[key] = value.get<float>();
        else
            return std::nullopt;
    }
    return values;
}

// Tries "x.unreadable", then "x.unreadable2", "x.unreadable3" and so on until a name is free, so
// files set aside earlier survive. False means the file is still in its place.
bool SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = path.string() + ".unreadable" + std::to_string(number);
    std::filesystem::rename(path, aside, error);
    if (error)
        Log::Error("Cannot read the preferences in {}, nor move them: {}", path.string(), error.message());
    else
        Log::Error("Cannot read the preferences in {}; the file is kept as {}", path.string(), aside);
    return !error;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& path) {
    *g_store = {path, {}, false};
    // They may hold the account's id, and each kill during a save would add one.
    RemoveUnfinishedWrites(path.has_parent_path() ? path.parent_path() : ".");
    std::error_code error;
    // A missing file is a normal first start: the path is kept and Save will create it. If its
    // existence cannot be determined, it is handled as unreadable instead.
    if (!std::filesystem::exists(path, error) && !error) return;
    if (std::optional<Values> values = ReadValues(path))
        g_store->values = std::move(*values);
    else if (!SetAside(path))
        g_store->path.clear();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

// JSON has no infinity or NaN; such a value would be written as null, and ReadValues would then
// reject the entire file.
void Preferences::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        Set(key, value);
    else
        Log::Error("The preference {} cannot be {}", key, value);
}

bool Preferences::HasKey(std::string_view key) { return g_store->values.contains(key); }

void Preferences::DeleteKey(std::string_view key) { g_store->changed |= g_store->values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    g_store->changed |= !g_store->values.empty();
    g_store->values.clear();
}

// Succeeds without a write when nothing has changed, even if there is no file.
bool Preferences::Save() {
    Store& store = *g_store;
    if (!store.changed) return true;
    if (store.path.empty()) {
        Log::Error("The preferences have no file to be saved in");
        return false;
    }
    Json::object_t members;
    members.reserve(store.values.size());
    // A float of 1 is written as 1.0, so it is read back as a float and not as an int.
    for (const auto& [key, value] : store.values)
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    // After a failure the flag stays set, so the next Save tries again.
    store.changed = !WriteFileAtomically(store.path, WriteJson(Json(std::move(members))), 0600);
    return !store.changed;
}

}  // namespace engine
