/*
 * Holds a player's id, name and activity counters, which stay zero or empty until a record is
 * read.
 */
#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

/// A player's public profile.
struct UserData : JsonRecord<UserData> {
    int32_t UserID = 0;
    std::string Name;
    int32_t PlayCount = 0, ClearCount = 0, ThumbsupCount = 0, UploadCount = 0, ReleaseCount = 0;
    int32_t MylistCount = 0, ReportCount = 0, FollowedCount = 0;

    void Keys(const JsonKeys& key);
};
