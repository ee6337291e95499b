/*
 * Builds index entries from slot records, names their JSON keys and keeps the list to one entry a
 * slot.
 */
#include "app/state/thumbnail_cache.h"

#include <algorithm>

#include "online/records/craft_slot_data.h"

ThumbnailCacheData::ThumbnailCacheData(const CraftSlotData& _slotData)
    : CraftID(_slotData.CraftID),
      SlotNo(_slotData.SlotNo),
      AppVersion(_slotData.AppVersion),
      CreatedAd(_slotData.CreatedAd) {}

void ThumbnailCacheData::Keys(const JsonKeys& key) {
    key("craft_id", CraftID);
    key("slot_no", SlotNo);
    key("app_version", AppVersion);
    key("created_at", CreatedAd);
}

void ThumbnailCacheList::Add(ThumbnailCacheData _cacheData) {
    // Erasing the old entry and appending the new one keeps the order by age: with slots 1, 2, 3,
    // adding slot 1 again gives 2, 3, 1.
    const auto old = std::ranges::find(List, _cacheData.SlotNo, &ThumbnailCacheData::SlotNo);
    if (old != List.end()) List.erase(old);
    List.push_back(std::move(_cacheData));
}
