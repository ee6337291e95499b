#pragma once

#include "craft/records/thumbnail_data.h"
#include "online/records/date_time_extention.h"

/// What everyone may know of a public craft. It is only ever read: its writer adds nothing.
struct CraftDetailData : JsonRecord<CraftDetailData> {
    int64_t CraftID = 0;
    std::string Title;
    int32_t CraftUserID = 0;
    std::string CraftUserName;
    int32_t CategoryTagID = 0;
    std::string Description;
    std::string CreatedAt;
    std::string AppVersion;
    /// May be null.
    std::shared_ptr<velmor::physics::craft::ThumbnailData> Thumbnail;
    /// The average rating.
    float StarAggregated = 0;
    /// How many gave one star, two stars, and so on.
    std::vector<int32_t> StarCountList;
    int32_t PlayedCount = 0, ClearedCount = 0, ThumbsupCount = 0, MylistCount = 0;
    /// Four decimal fields: current state, worker (two digits), previous state (two) and parameter (three).
    int32_t ReleaseState = 0;

    int32_t ReleaseStateCurrent() const { return ReleaseState / 10'000'000; }
    int32_t ReleaseStateWorker() const { return ReleaseState / 100'000 % 100; }
    int32_t ReleaseStatePrev() const { return ReleaseState / 1'000 % 100; }
    int32_t ReleaseStateParam() const { return ReleaseState % 1'000; }
    /// The current state as the player reads it; empty for an unknown one.
    std::string GetReleaseStateCurrent() const;

    /// In percent.
    float GetClearRate() const;
    /// The start of 1970 when the server's text is not a time.
    DateTime GetCreatedAtDateTime() const { return DateTimeExtention::Parse(CreatedAt).value_or(DateTime()); }

    void Keys(const JsonKeys& key);
};
