#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

struct CraftSlotData;

/// Which upload the stored thumbnail of a save slot shows.
struct ThumbnailCacheData : JsonRecord<ThumbnailCacheData> {
    ThumbnailCacheData() = default;
    explicit ThumbnailCacheData(const CraftSlotData& _slotData);

    int64_t CraftID = 0;
    int32_t SlotNo = 0;
    std::string AppVersion;
    std::string CreatedAd;

    void Keys(const JsonKeys& key);
};

/// The index of the stored thumbnails: at most one entry a slot, oldest first.
struct ThumbnailCacheList {
    std::vector<ThumbnailCacheData> List;

    void Add(ThumbnailCacheData _cacheData);
    /// Throws JsonError, changing nothing, for a value of the wrong type.
    void ParseFromJsonArray(const Json& _array) { JsonKeys::Decode("the index", _array, List); }
    Json ToJsonArray() const { return JsonKeys::Encode(List); }
};
