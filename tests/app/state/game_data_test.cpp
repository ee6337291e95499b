/*
 * Checks what GameData keeps in the preferences: the hand-off code and the index of cached
 * thumbnails. Restart makes it read them anew, so the tests see what was stored and not what was
 * in memory.
 */
#include "app/state/game_data.h"

#include "app/state/thumbnail_cache.h"
#include "engine/io/preferences.h"
#include "online/records/craft_slot_data.h"
#include "support/engine_test.h"

namespace {

constexpr char kIndexKey[] = "velmor.physics.craft.prefs.game.thumbnail_cache";

class GameDataTest : public EngineTest {
protected:
    // Only slot and craft vary, so the expected JSON can be written out.
    static void Cache(int32_t slot, int64_t craft) {
        GameData::AddThumbnailCacheData(
            ThumbnailCacheData(CraftSlotData{.CraftID = craft, .SlotNo = slot, .AppVersion = "1", .CreatedAd = "t"}));
    }
};

TEST_F(GameDataTest, TheHandOffCodeIsStoredUntilItIsEmptied) {
    constexpr char kKey[] = "velmor.physics.craft.prefs.game.transfer_id";
    GameData::SetTransferId("ABC");
    Restart();
    EXPECT_EQ(GameData::TransferId(), "ABC");
    EXPECT_TRUE(Preferences::HasKey(kKey));
    GameData::SetTransferId("");
    Restart();
    EXPECT_FALSE(Preferences::HasKey(kKey));
}

TEST_F(GameDataTest, TheIndexKeepsOneEntryASlotAcrossRuns) {
    Cache(1, 10);
    // Needs more than 32 bits, so a narrowed ID would show in the JSON.
    Cache(2, 5'000'000'000);
    Restart();
    // Replaces the entry of slot 1, craft 10, and goes to the end of the list.
    Cache(1, 11);
    EXPECT_EQ(Preferences::GetString(kIndexKey),
              R"({"thumbnail_cache_list":[{"craft_id":5000000000,"slot_no":2,"app_version":"1","created_at":"t"},)"
              R"({"craft_id":11,"slot_no":1,"app_version":"1","created_at":"t"}]})");

    GameData::DeleteThumbnailCacheInfo();
    EXPECT_FALSE(Preferences::HasKey(kIndexKey));
    Cache(3, 12);
    Restart();
    EXPECT_EQ(GameData::ThumbnailCacheInfo().List.size(), 1u);
}

TEST_F(GameDataTest, ADamagedIndexIsEmpty) {
    // From broken JSON to a proper list whose entries lack fields or hold the wrong type; those
    // entries are dropped.
    for (const char* stored :
         {"{", "[1]", "{}", R"({"thumbnail_cache_list":3})", R"({"thumbnail_cache_list":[{},{"slot_no":"x"}]})"}) {
        GameData::SetPlayerPrefs(kIndexKey, stored);
        Restart();
        EXPECT_TRUE(GameData::ThumbnailCacheInfo().List.empty()) << stored;
    }
}

}  // namespace
