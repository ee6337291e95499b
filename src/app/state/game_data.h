#pragma once

#include <cstdint>
#include <string>

#include "engine/prelude.h"

struct ThumbnailCacheData;
struct ThumbnailCacheList;

/// What the server said at start-up, kept for the run, and the game's own stored values. Every write is saved at once.
class GameData {
public:
    static constexpr char PHYSICS_UNIVERSE_PREFS_PREFIX[] = "velmor.physics.craft.prefs";
    static constexpr char GAME_KEY[] = "velmor.physics.craft.prefs.game";
    static constexpr char FINISH_HANDOFF[] = "velmor.physics.craft.prefs.finish_handoff";
    /// Endings for GAME_KEY.
    static constexpr char TRANSFER_INFO[] = ".transfer_id";
    static constexpr char THUMBNAIL_CACHE[] = ".thumbnail_cache";

    /// 1 when a newer version is to be announced.
    static int32_t UpdateFlag() { return *m_UpdateFlag; }
    static void SetUpdateFlag(int32_t _flag) { *m_UpdateFlag = _flag; }
    static const std::string& AssetBundleBaseURL() { return *m_AssetBundleBaseURL; }
    static void SetAssetBundleBaseURL(std::string _url) { *m_AssetBundleBaseURL = std::move(_url); }
    /// Unless it is 0 the menu shows the live-streaming button.
    static int32_t ShowMirrativFlag() { return *m_ShowMirrativFlag; }
    static void SetShowMirrativFlag(int32_t _flag) { *m_ShowMirrativFlag = _flag; }

    /// The hand-off code that this device issued; empty for none.
    static std::string TransferId();
    static void SetTransferId(std::string_view _code);

    static std::string GetPlayerPrefs(std::string_view _key);
    static void SetPlayerPrefs(std::string_view _key, std::string_view _data);
    static void DeletePlayerPrefs(std::string_view _key);

    /// Read from the store on first use. An index that cannot be read is empty.
    static const ThumbnailCacheList& ThumbnailCacheInfo();
    static void AddThumbnailCacheData(const ThumbnailCacheData& _cacheData);
    static void DeleteThumbnailCacheInfo();

private:
    static inline Global<int32_t> m_UpdateFlag, m_ShowMirrativFlag;
    static inline Global<std::string> m_AssetBundleBaseURL;
};
