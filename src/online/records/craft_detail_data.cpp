#include "online/records/craft_detail_data.h"

namespace {

std::vector<int32_t> ReadStarCounts(const Json& list) {
    if (!list.is_array()) throw JsonError("\"star_count_list\" must be a list");
    std::vector<int32_t> counts(list.size());
    for (const Json& element : list) {
        const JsonKeys key = JsonKeys::Reader(element);
        if (!key.Find("star_num") || !key.Find("count")) continue;
        int32_t stars = 0;
        key.Read("star_num", stars);
        if (stars < 1 || stars > std::ssize(counts)) throw JsonError("\"star_num\" lies outside its list");
        key.Read("count", counts[stars - 1]);
    }
    return counts;
}

}  // namespace

std::string CraftDetailData::GetReleaseStateCurrent() const {
    static constexpr const char* kLabels[] = {"未公開", "公開中", "非公開", "申請中"};
    const int32_t state = ReleaseStateCurrent();
    return state >= 0 && state < std::ssize(kLabels) ? kLabels[state] : "";
}

float CraftDetailData::GetClearRate() const {
    return PlayedCount == 0 ? 0 : static_cast<float>(ClearedCount) * 100.0f / static_cast<float>(PlayedCount);
}

void CraftDetailData::Keys(const JsonKeys& key) {
    key.Read("craft_id", CraftID);
    key.Read("title", Title);
    key.Read("craft_user_id", CraftUserID);
    key.Read("craft_user_name", CraftUserName);
    key.Read("category_tag_id", CategoryTagID);
    key.Read("description", Description);
    key.Read("app_version", AppVersion);
    key.Read("created_at", CreatedAt);
    key.Read("craft_app_version", AppVersion);
    key.Read("star_aggregated", StarAggregated);
    key.Read("played_count", PlayedCount);
    key.Read("cleared_count", ClearedCount);
    key.Read("thumbsup_count", ThumbsupCount);
    key.Read("mylist_count", MylistCount);
    key.Read("release_state", ReleaseState);
    key.Read("thumbnail", Thumbnail);
    if (const Json* list = key.Find("star_count_list")) StarCountList = ReadStarCounts(*list);
}
