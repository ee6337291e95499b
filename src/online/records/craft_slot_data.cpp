/*
 * Maps a save slot and a craft's commentary to the server's JSON names, and renews a slot's record
 * without losing its picture.
 */
#include "online/records/craft_slot_data.h"

void CraftSlotData::UpDataSlotData(const CraftSlotData& _newData) {
    // The copy below overwrites every field, so the picture is held here and put back.
    const auto kept = Thumbnail;
    *this = _newData;
    Thumbnail = kept;
}

void CraftSlotData::Keys(const JsonKeys& key) {
    key("craft_id", CraftID);
    key("slot_no", SlotNo);
    key("app_version", AppVersion);
    key("created_at", CreatedAd);
    key.UnlessNull("thumbnail", Thumbnail);
    key("clear_flag", ClearFlag);
    key("public_flag", PublicFlag);
    key("title", Title);
    key("category_tag_id", CategoryTagID);
    key("description", Description);
    key("release_state", ReleaseState);
}

void CraftDataCommentary::Keys(const JsonKeys& key) {
    key("title", Title);
    key("category_tag_id", CategoryTagID);
    key("description", Description);
}
