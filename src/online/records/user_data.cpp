/*
 * Ties the profile's fields to their JSON names; PlayCount and ClearCount go by "played_count" and
 * "cleared_count".
 */
#include "online/records/user_data.h"

void UserData::Keys(const JsonKeys& key) {
    key("user_id", UserID);
    key("name", Name);
    key("played_count", PlayCount);
    key("cleared_count", ClearCount);
    key("thumbsup_count", ThumbsupCount);
    key("upload_count", UploadCount);
    key("release_count", ReleaseCount);
    key("mylist_count", MylistCount);
    key("report_count", ReportCount);
    key("followed_count", FollowedCount);
}
