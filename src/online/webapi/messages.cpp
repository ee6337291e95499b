/*
 * Turns messages into JSON and back through the key list that each message gives in Keys. For a
 * response the status code comes first and decides whether anything else is read; an OK answer
 * also renews the stored session id, which the common header then sends with the next request.
 * Missing or unreadable keys are reported by JsonError, not by the return value.
 */
#include "online/webapi/messages.h"

#include "app/bridges/device_utility.h"
#include "online/webapi/preference.h"

namespace velmor::physics::craft::webapi {

using karst::vantaplugin::device::DeviceUtility;

void WebApiMessage::ToJSON(Json& target) const {
    // A writer only looks at the fields.
    const_cast<WebApiMessage&>(*this).Keys(JsonKeys::Writer(target));
}

// A true result says only that nothing threw. Fields read before a JsonError keep their new
// values.
bool WebApiMessage::ParseFromJSON(const Json& json) {
    Keys(JsonKeys::Reader(json, JsonKeys::Presence::Required));
    return true;
}

bool WebApiResponse::ParseFromJSON(const Json& json) {
    lastErrorCode = ParseJSONAsInt(json, "status_code");
    // An error answer counts as well read: a status_code of 20001 alone returns true, sets that
    // code, and leaves the session id and the fields untouched.
    if (lastErrorCode != BrixWebApiErrorCode::OK) return true;

    std::string sessionId;
    JsonKeys::Reader(json, JsonKeys::Presence::Required).Read("session_id", sessionId);
    // Stored before the response's own keys are read, so the new session is kept even if one of
    // those turns out to be unreadable.
    BrixWebApiPreference::SetSessionId(sessionId);
    return WebApiMessage::ParseFromJSON(json);
}

int32_t WebApiResponse::ParseJSONAsInt(const Json& json, const char* key) {
    int32_t value = 0;
    JsonKeys::Reader(json, JsonKeys::Presence::Required).Read(key, value);
    return value;
}

// Writes straight into the body that the request's own keys are then added to, so a request must
// not reuse one of these names.
void WebApiCommonHeader::ToJSON(Json& target) const {
    const JsonKeys key = JsonKeys::Writer(target);
    key.Write("os_name", OsName());
    key.Write("os_version", OsVersion());
    key.Write("app_version", AppVersion());
    key.Write("device_name", DeviceName());
    key.Write("platform_name", PlatformName());
    key.Write("locale", Locale());
    key.Write("user_id", UserId());
    key.Write("session_id", SessionId());
}

std::string WebApiCommonHeader::OsName() {
    switch (DeviceUtility::Instance().GetOSName()) {
        case DeviceUtility::OS::Android:
            return "android";
        case DeviceUtility::OS::iOS:
            return "ios";
        default:
            return "unknown";
    }
}

std::string WebApiCommonHeader::OsVersion() { return DeviceUtility::Instance().GetOSVersion(); }
std::string WebApiCommonHeader::AppVersion() { return DeviceUtility::Instance().GetAppVersionName(); }
std::string WebApiCommonHeader::DeviceName() { return DeviceUtility::Instance().GetDeviceName(); }
std::string WebApiCommonHeader::Locale() { return DeviceUtility::Instance().GetLocale(); }
// Reading can also change the store: a user id that is not a number makes this delete the UUID and
// the display id.
std::optional<int64_t> WebApiCommonHeader::UserId() { return BrixWebApiPreference::UserIdAsInteger(); }
std::optional<std::string> WebApiCommonHeader::SessionId() { return BrixWebApiPreference::SessionId(); }

}  // namespace velmor::physics::craft::webapi
