/*
 * Reads and writes the game's stored values through Preferences and keeps the thumbnail index in
 * memory. The transfer code and the index both go through the general PlayerPrefs methods, under
 * keys that GameKey builds. The index loads itself from the store when it is constructed; after
 * that the copy in memory leads, and each addition writes the whole index back.
 */
#include "app/state/game_data.h"

#include "app/state/thumbnail_cache.h"
#include "engine/io/preferences.h"

namespace {

constexpr char kListKey[] = "thumbnail_cache_list";

std::string GameKey(const char* ending) { return std::string(GameData::GAME_KEY) + ending; }

struct StoredIndex : ThumbnailCacheList {
    StoredIndex() {
        const auto json = ParseJson(GameData::GetPlayerPrefs(GameKey(GameData::THUMBNAIL_CACHE)));
        if (!json || !json->contains(kListKey)) return;
        try {
            // Decoding changes nothing when it throws, so a damaged index leaves the list empty,
            // and the next AddThumbnailCacheData replaces the stored text.
            ParseFromJsonArray(json->at(kListKey));
        } catch (const JsonError& error) {
            Log::Warning("The index of stored thumbnails is damaged: {}", error.what());
        }
    }
};

Global<StoredIndex> g_thumbnails;

}  // namespace

std::string GameData::TransferId() { return GetPlayerPrefs(GameKey(TRANSFER_INFO)); }

void GameData::SetTransferId(std::string_view _code) {
    if (_code.empty()) return DeletePlayerPrefs(GameKey(TRANSFER_INFO));
    SetPlayerPrefs(GameKey(TRANSFER_INFO), _code);
}

std::string GameData::GetPlayerPrefs(std::string_view _key) { return Preferences::GetString(_key); }

void GameData::SetPlayerPrefs(std::string_view _key, std::string_view _data) {
    Preferences::SetString(_key, _data);
    Preferences::Save();
}

void GameData::DeletePlayerPrefs(std::string_view _key) {
    // A missing key returns early, which spares a needless save.
    if (!Preferences::HasKey(_key)) return;
    Preferences::DeleteKey(_key);
    Preferences::Save();
}

const ThumbnailCacheList& GameData::ThumbnailCacheInfo() { return *g_thumbnails; }

void GameData::AddThumbnailCacheData(const ThumbnailCacheData& _cacheData) {
    g_thumbnails->Add(_cacheData);
    SetPlayerPrefs(GameKey(THUMBNAIL_CACHE), WriteJson({{kListKey, g_thumbnails->ToJsonArray()}}));
}

void GameData::DeleteThumbnailCacheInfo() {
    DeletePlayerPrefs(GameKey(THUMBNAIL_CACHE));
    // The copy in memory has to go as well, or the next addition would write the deleted entries
    // back.
    g_thumbnails->List.clear();
}
