#include "server/api/call.h"

namespace server {
namespace {

/// A tag's id is its place here, and stored crafts hold ids: add new ones at the end.
constexpr const char* kCategories[] = {"ノンジャンル", "パズル",   "アクション", "からくり",
                                       "アート",       "かんたん", "むずかしい"};

void VersionInfo(Call& call) {
    call.answer["review_mode_flag"] = 0;
    call.answer["announce_update_flag"] = 0;
    call.answer["show_mirrative_flag"] = 0;
}

void ContentUrl(Call& call) { call.answer["base_url"] = call.config.contentUrl; }

void Categories(Call& call) {
    Json tags = Json::array();
    for (const char* name : kCategories)
        tags.push_back({{"tag_id", tags.size()}, {"tag_name", name}, {"usable_for_create", true}});
    call.answer["tag_data_list_count"] = tags.size();
    call.answer["tag_data_list"] = std::move(tags);
}

constexpr Route kRoutes[] = {
    {"/master/versioninfo", VersionInfo, Route::Access::Anyone},
    {"/master/assetbundlebaseurl", ContentUrl, Route::Access::Anyone},
    {"/master/categorytag", Categories, Route::Access::Anyone},
};

}  // namespace

std::span<const Route> MasterRoutes() { return kRoutes; }

}  // namespace server
