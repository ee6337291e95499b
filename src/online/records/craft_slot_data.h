#pragma once

#include "craft/records/thumbnail_data.h"

/// One of the player's save slots, as the server keeps it.
struct CraftSlotData : JsonRecord<CraftSlotData> {
    int64_t CraftID = 0;
    int32_t SlotNo = 0;
    std::string AppVersion;
    /// The server's text for the time of the last upload.
    std::string CreatedAd;
    /// Null until it has been fetched.
    std::shared_ptr<velmor::physics::craft::ThumbnailData> Thumbnail;
    bool ClearFlag = false;
    bool PublicFlag = false;
    std::string Title;
    int32_t CategoryTagID = 0;
    std::string Description;
    /// See CraftDetailData::ReleaseState.
    int32_t ReleaseState = 0;

    /// Takes everything but the thumbnail.
    void UpDataSlotData(const CraftSlotData& _newData);

    void Keys(const JsonKeys& key);
};

/// What the player says about a craft.
struct CraftDataCommentary : JsonRecord<CraftDataCommentary> {
    std::string Title;
    int32_t CategoryTagID = 0;
    std::string Description;

    void Keys(const JsonKeys& key);
};
