/*
 * Describes the server calls that list, fetch, upload and change crafts, each as a request, a
 * response and an Endpoint tying both to a path. A caller fills the request's fields, Keys writes
 * them into the body after the common header, and the response's Keys fills its fields from the
 * answer. Those are read only when the status is OK, so after an error they still hold what they
 * held before the call, at first their defaults. Shapes that several calls use are the base
 * structs at the top.
 */
#pragma once

#include "craft/records/parts_storage_manager.h"
#include "online/records/craft_detail_data.h"
#include "online/records/craft_slot_data.h"
#include "online/webapi/web_api.h"

namespace velmor::physics::craft::webapi {

struct CraftIdRequest : WebApiRequest {
    int64_t CraftID = 0;
    // The same Keys serves for writing and for reading, so the text here is the name on the wire
    // and must match the server's, while the field may be renamed freely.
    void Keys(const JsonKeys& key) override { key("craft_id", CraftID); }
};

// Names a craft by its place among the player's slots instead of by its id. Nothing here checks
// the range, so an unset SlotNo goes out as 0.
struct SlotNoRequest : WebApiRequest {
    int32_t SlotNo = 0;
    void Keys(const JsonKeys& key) override { key("slot_no", SlotNo); }
};

// After an error CraftID is still 0 in a new response, so the result code has to be looked at
// before the id is used.
struct CraftIdResponse : WebApiResponse {
    int64_t CraftID = 0;
    void Keys(const JsonKeys& key) override { key("craft_id", CraftID); }
};

struct CraftDataResponse : WebApiResponse {
    // Made together with the response, so that it points to an object even when an error ends the
    // call before the keys are read. Copies of the response share that one object.
    std::shared_ptr<PartsStorageManager> CraftData = std::make_shared<PartsStorageManager>();
    void Keys(const JsonKeys& key) override { key("craft_data", CraftData); }
};

struct ThumbnailResponse : WebApiResponse {
    std::shared_ptr<ThumbnailData> Thumbnail = std::make_shared<ThumbnailData>();
    void Keys(const JsonKeys& key) override { key("thumbnail", Thumbnail); }
};

/// The slot as it is after a change.
struct SlotDataResponse : WebApiResponse {
    ::CraftSlotData CraftSlotData;
    // Inside this struct CraftSlotData means the member, which is why the type is written with a
    // leading :: in the declaration.
    void Keys(const JsonKeys& key) override { key("craft_slot_data", CraftSlotData); }
};

struct BrixWebApiGetCraftListRequest : WebApiRequest {};
struct BrixWebApiGetCraftListResponse : WebApiResponse {
    int32_t CraftPageCount = 0;
    int32_t CraftSlotDataListCount = 0;
    CraftSlotData::List CraftSlotDataList;
    // All three keys are required. An OK answer that lacks one ends as ERROR_PARSE_RESPONSE, and
    // the fields read before it may already have changed.
    void Keys(const JsonKeys& key) override {
        key("craft_page_count", CraftPageCount);
        // The count is a key of its own and is not compared with the list, so a loop over the
        // slots must go by the list's own size.
        key("craft_slot_data_list_count", CraftSlotDataListCount);
        key("craft_slot_data_list", CraftSlotDataList);
    }
};
/// The player's used slots.
struct BrixWebApiGetCraftList
    : Endpoint<"/craft/craftlist", BrixWebApiGetCraftListRequest, BrixWebApiGetCraftListResponse> {};

// Adds nothing to the shared shape, but gives the call its own request type, so that a key needed
// only here can be added without touching the other calls.
struct BrixWebApiDownloadOwnSlotRequest : SlotNoRequest {};
struct BrixWebApiDownloadOwnSlotResponse : CraftDataResponse {};
struct BrixWebApiDownloadOwnSlot
    : Endpoint<"/craft/downloadownslot", BrixWebApiDownloadOwnSlotRequest, BrixWebApiDownloadOwnSlotResponse> {};

struct BrixWebApiDownloadCraftDataRequest : CraftIdRequest {};
struct BrixWebApiDownloadCraftDataResponse : CraftDataResponse {};
struct BrixWebApiDownloadCraftData
    : Endpoint<"/craft/download", BrixWebApiDownloadCraftDataRequest, BrixWebApiDownloadCraftDataResponse> {};

// Asks about several crafts in one call, where the other craft requests carry a single id.
struct BrixWebApiGetCraftDetailDataRequest : WebApiRequest {
    std::vector<int32_t> CraftIDList;
    void Keys(const JsonKeys& key) override { key("craft_id_list", CraftIDList); }
};
struct BrixWebApiGetCraftDetailDataResponse : WebApiResponse {
    // Nothing here ties the entries to the number or order of the ids that were sent, so position
    // alone must not be used to match them.
    CraftDetailData::List CraftDetailDataList;
    void Keys(const JsonKeys& key) override { key("craft_detail_data_list", CraftDetailDataList); }
};
struct BrixWebApiGetCraftDetailData
    : Endpoint<"/craft/detail", BrixWebApiGetCraftDetailDataRequest, BrixWebApiGetCraftDetailDataResponse> {};

struct BrixWebApiGetThumbnailRequest : CraftIdRequest {};
struct BrixWebApiGetThumbnailResponse : ThumbnailResponse {};
struct BrixWebApiGetThumbnail
    : Endpoint<"/craft/thumbnail", BrixWebApiGetThumbnailRequest, BrixWebApiGetThumbnailResponse> {};

// Has the same request and response shapes as BrixWebApiGetThumbnail. Only the path decides which
// picture comes back.
struct BrixWebApiGetThumbnailLargeRequest : CraftIdRequest {};
struct BrixWebApiGetThumbnailLargeResponse : ThumbnailResponse {};
struct BrixWebApiGetThumbnailLarge
    : Endpoint<"/craft/thumbnaillarge", BrixWebApiGetThumbnailLargeRequest, BrixWebApiGetThumbnailLargeResponse> {};

struct BrixWebApiUploadCraftDataRequest : WebApiRequest {
    int32_t SlotNo = 0;
    // Starts as an object of its own. A caller may put its own shared craft here instead, and
    // since the body is written when the call is posted, and again after a renewed login, changes
    // made in between are sent too.
    std::shared_ptr<PartsStorageManager> CraftData = std::make_shared<PartsStorageManager>();
    bool PublicFlag = false;
    void Keys(const JsonKeys& key) override {
        key("slot_no", SlotNo);
        key("craft_data", CraftData);
        key("public_flag", PublicFlag);
    }
};
struct BrixWebApiUploadCraftDataResponse : CraftIdResponse {};
/// Replaces whatever the slot holds.
struct BrixWebApiUploadCraftData
    : Endpoint<"/craft/upload", BrixWebApiUploadCraftDataRequest, BrixWebApiUploadCraftDataResponse> {};

// Meant for two steps: with OverWriteFlag false a used slot gives 20301 and CraftID stays 0; the
// same request with the flag true then replaces the craft.
struct BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdateRequest : WebApiRequest {
    int32_t SlotNo = 0;
    std::shared_ptr<PartsStorageManager> CraftData = std::make_shared<PartsStorageManager>();
    bool OverWriteFlag = false;
    bool PublicFlag = false;
    void Keys(const JsonKeys& key) override {
        key("slot_no", SlotNo);
        key("craft_data", CraftData);
        key("overwrite_flag", OverWriteFlag);
        key("public_flag", PublicFlag);
    }
};
struct BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdateResponse : CraftIdResponse {};
/// Gives ERROR_QUESTION_EXISTS for a used slot, unless told to overwrite it.
struct BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdate
    : Endpoint<"/craft/upload2", BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdateRequest,
               BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdateResponse> {};

struct BrixWebApiUpdateCraftInformationRequest : WebApiRequest {
    int64_t CraftID = 0;
    // Sent as one nested object under craft_update_data, beside the id and not mixed with it.
    CraftDataCommentary CraftUpdateData;
    void Keys(const JsonKeys& key) override {
        key("craft_id", CraftID);
        key("craft_update_data", CraftUpdateData);
    }
};
// Carries the changed slot, so a caller can replace its copy without asking for the whole list
// again.
struct BrixWebApiUpdateCraftInformationResponse : SlotDataResponse {};
struct BrixWebApiUpdateCraftInformation
    : Endpoint<"/craft/update", BrixWebApiUpdateCraftInformationRequest, BrixWebApiUpdateCraftInformationResponse> {};

struct BrixWebApiReleaseCraftDataRequest : CraftIdRequest {};
struct BrixWebApiReleaseCraftDataResponse : SlotDataResponse {};
/// Makes a craft public.
struct BrixWebApiReleaseCraftData
    : Endpoint<"/craft/release", BrixWebApiReleaseCraftDataRequest, BrixWebApiReleaseCraftDataResponse> {};

struct BrixWebApiCloseCraftDataRequest : CraftIdRequest {};
struct BrixWebApiCloseCraftDataResponse : SlotDataResponse {};
/// Makes a craft private.
struct BrixWebApiCloseCraftData
    : Endpoint<"/craft/close", BrixWebApiCloseCraftDataRequest, BrixWebApiCloseCraftDataResponse> {};

struct BrixWebApiCheckSlotContainRequest : SlotNoRequest {};
struct BrixWebApiCheckSlotContainResponse : WebApiResponse {
    // False also stands after a failed call, so it means an empty slot only when the result code
    // is OK.
    bool IsContain = false;
    void Keys(const JsonKeys& key) override { key("is_contain", IsContain); }
};
struct BrixWebApiCheckSlotContain
    : Endpoint<"/craft/slotcontain", BrixWebApiCheckSlotContainRequest, BrixWebApiCheckSlotContainResponse> {};

// Shares its path and its key with BrixWebApiDebugCraftDownload. The two differ in the width of
// the id: one above 2147483647 fits only in this request.
struct BrixWebApiDebugDownloadCraftDataRequest : CraftIdRequest {};
struct BrixWebApiDebugDownloadCraftDataResponse : CraftDataResponse {};
struct BrixWebApiDebugDownloadCraftData : Endpoint<"/debug/craft/download", BrixWebApiDebugDownloadCraftDataRequest,
                                                   BrixWebApiDebugDownloadCraftDataResponse> {};

struct BrixWebApiDebugCraftDownloadRequest : WebApiRequest {
    int32_t CraftID = 0;
    void Keys(const JsonKeys& key) override { key("craft_id", CraftID); }
};
struct BrixWebApiDebugCraftDownloadResponse : CraftDataResponse {};
struct BrixWebApiDebugCraftDownload
    : Endpoint<"/debug/craft/download", BrixWebApiDebugCraftDownloadRequest, BrixWebApiDebugCraftDownloadResponse> {};

}  // namespace velmor::physics::craft::webapi
