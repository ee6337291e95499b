/*
 * Describes the calls that fetch settings and lists common to all players: the version flags, the
 * content address and the category tags. Their requests have no keys of their own, so the body is
 * just the common header, and a caller has nothing to fill in before running them. Answers are
 * read through Keys once the status is OK.
 */
#pragma once

#include "online/records/category_tags.h"
#include "online/webapi/web_api.h"

namespace velmor::physics::craft::webapi {

struct BrixWebApiMasterVersionInfoRequest : WebApiRequest {};
struct BrixWebApiMasterVersionInfoResponse : WebApiResponse {
    // The flags travel as numbers, not as JSON booleans, and stay 0 in a new response when the
    // call fails.
    int32_t ReviewModeFlag = 0;
    int32_t AnnounceUpdateFlag = 0;
    int32_t ShowMirrativFlag = 0;
    void Keys(const JsonKeys& key) override {
        key("review_mode_flag", ReviewModeFlag);
        key("announce_update_flag", AnnounceUpdateFlag);
        key("show_mirrative_flag", ShowMirrativFlag);
    }
};
struct BrixWebApiMasterVersionInfo
    : Endpoint<"/master/versioninfo", BrixWebApiMasterVersionInfoRequest, BrixWebApiMasterVersionInfoResponse> {};

struct BrixWebApiMasterAssetBundleBaseUrlRequest : WebApiRequest {};
struct BrixWebApiMasterAssetBundleBaseUrlResponse : WebApiResponse {
    // Empty until an OK answer has been read, so check the result code before building an address
    // from it.
    std::string BaseURL;
    void Keys(const JsonKeys& key) override { key("base_url", BaseURL); }
};
/// Where the downloadable content is.
struct BrixWebApiMasterAssetBundleBaseUrl
    : Endpoint<"/master/assetbundlebaseurl", BrixWebApiMasterAssetBundleBaseUrlRequest,
               BrixWebApiMasterAssetBundleBaseUrlResponse> {};

struct BrixWebApiGetCategoryTagListRequest : WebApiRequest {};
struct BrixWebApiGetCategoryTagListResponse : WebApiResponse {
    // Read as sent and not compared with TagDataList, whose own size is the one to loop by.
    int32_t TagDataListCount = 0;
    TagData::List TagDataList;
    void Keys(const JsonKeys& key) override {
        key("tag_data_list_count", TagDataListCount);
        key("tag_data_list", TagDataList);
    }
};
struct BrixWebApiGetCategoryTagList
    : Endpoint<"/master/categorytag", BrixWebApiGetCategoryTagListRequest, BrixWebApiGetCategoryTagListResponse> {};

}  // namespace velmor::physics::craft::webapi
