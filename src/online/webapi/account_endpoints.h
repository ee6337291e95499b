/*
 * Declares the account calls: login, registration, profile, hand-off to another device and the
 * banned word check. Each is an Endpoint that binds a path to a request and a response type, and
 * CallWebApi takes that endpoint type as its template argument. Keys maps a type's fields to JSON
 * names; a type without its own Keys adds no fields, and such an answer is judged by its error
 * code alone.
 */
#pragma once

#include "online/records/user_data.h"
#include "online/webapi/web_api.h"

namespace velmor::physics::craft::webapi {

/// An identity that the server has just issued.
template <class Id>
struct NewIdentityResponse : WebApiResponse {
    std::string UUID;
    // A template parameter because registration reads a 32-bit id and the hand-off a 64-bit one.
    Id UserId = 0;
    std::string DisplayId;
    void Keys(const JsonKeys& key) override {
        key("uu_id", UUID);
        key("user_id", UserId);
        key("display_id", DisplayId);
    }
};

struct BrixWebApiAuthUserAccountRequest : WebApiRequest {
    // Optional, so unset differs from an empty string.
    std::optional<std::string> UUID;
    void Keys(const JsonKeys& key) override { key("uu_id", UUID); }
};
// Brings no UUID, unlike NewIdentityResponse, so the caller has to keep the one it sent.
struct BrixWebApiAuthUserAccountResponse : WebApiResponse {
    int32_t UserId = 0;
    std::string DisplayId;
    void Keys(const JsonKeys& key) override {
        key("user_id", UserId);
        key("display_id", DisplayId);
    }
};
struct BrixWebApiAuthUserAccount
    : Endpoint<"/user/login", BrixWebApiAuthUserAccountRequest, BrixWebApiAuthUserAccountResponse> {};

struct BrixWebApiRegisterUserAccountRequest : WebApiRequest {};
struct BrixWebApiRegisterUserAccountResponse : NewIdentityResponse<int32_t> {};
struct BrixWebApiRegisterUserAccount
    : Endpoint<"/user/create", BrixWebApiRegisterUserAccountRequest, BrixWebApiRegisterUserAccountResponse> {};

struct BrixWebApiUpDateUserInformationRequest : WebApiRequest {
    std::optional<std::string> UserName;
    void Keys(const JsonKeys& key) override { key("name", UserName); }
};
// The accepted name is not sent back; RankingManager fetches the profile again to get it.
struct BrixWebApiUpDateUserInformationResponse : WebApiResponse {};
struct BrixWebApiUpDateUserInformation
    : Endpoint<"/user/update", BrixWebApiUpDateUserInformationRequest, BrixWebApiUpDateUserInformationResponse> {};

struct BrixWebApiGetUserDataRequest : WebApiRequest {
    int32_t TargetUserID = 0;
    void Keys(const JsonKeys& key) override { key("target_user_id", TargetUserID); }
};
// The member bears its type's name, hence the leading :: on the type. The profile is a nested
// object, read by UserData's own Keys.
struct BrixWebApiGetUserDataResponse : WebApiResponse {
    ::UserData UserData;
    void Keys(const JsonKeys& key) override { key("user_data", UserData); }
};
struct BrixWebApiGetUserData
    : Endpoint<"/user/craftdata", BrixWebApiGetUserDataRequest, BrixWebApiGetUserDataResponse> {};

struct BrixWebApiCreateHandOffCodeRequest : WebApiRequest {};
struct BrixWebApiCreateHandOffCodeResponse : WebApiResponse {
    // The other device sends this back under the same key in BrixWebApiHandOffRequest.
    std::string HandOffCode;
    void Keys(const JsonKeys& key) override { key("handoff_code", HandOffCode); }
};
struct BrixWebApiCreateHandOffCode
    : Endpoint<"/user/createhandoffcode", BrixWebApiCreateHandOffCodeRequest, BrixWebApiCreateHandOffCodeResponse> {};

struct BrixWebApiHandOffRequest : WebApiRequest {
    std::optional<std::string> HandOffCode;
    void Keys(const JsonKeys& key) override { key("handoff_code", HandOffCode); }
};
struct BrixWebApiHandOffResponse : NewIdentityResponse<int64_t> {};
/// Takes an account over. The old device keeps its access until the hand-off is finished.
struct BrixWebApiHandOff : Endpoint<"/user/executehandoff", BrixWebApiHandOffRequest, BrixWebApiHandOffResponse> {};

// Comes after BrixWebApiHandOff has succeeded, as it is the step that ends the old device's
// access.
struct BrixWebApiFinishHandOffRequest : WebApiRequest {};
struct BrixWebApiFinishHandOffResponse : WebApiResponse {};
struct BrixWebApiFinishHandOff
    : Endpoint<"/user/finishhandoff", BrixWebApiFinishHandOffRequest, BrixWebApiFinishHandOffResponse> {};

struct BrixWebApiCheckNgwordRequest : WebApiRequest {
    std::optional<std::string> CheckText;
    void Keys(const JsonKeys& key) override { key("text", CheckText); }
};
// Has no field for the verdict, which arrives as the error code.
struct BrixWebApiCheckNgwordResponse : WebApiResponse {};
/// Gives ERROR_NG_WORD for a text that holds a banned word.
struct BrixWebApiCheckNgword : Endpoint<"/util/ngword", BrixWebApiCheckNgwordRequest, BrixWebApiCheckNgwordResponse> {};

}  // namespace velmor::physics::craft::webapi
