#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"
#include "online/webapi/error_code.h"

namespace velmor::physics::craft::webapi {

struct IJSONSerializable {
    virtual ~IJSONSerializable() = default;
    virtual void ToJSON(Json& target) const = 0;
};

struct IJSONDeSerializable {
    virtual ~IJSONDeSerializable() = default;
    /// May throw JsonError.
    virtual bool ParseFromJSON(const Json& json) = 0;
};

/// What requests and responses share. Unlike a record's keys, all of a message's own keys must be present.
class WebApiMessage : public IJSONSerializable, public IJSONDeSerializable {
public:
    void ToJSON(Json& target) const override;
    bool ParseFromJSON(const Json& json) override;

private:
    /// Lists the keys in their order.
    virtual void Keys(const JsonKeys&) {}
};

class WebApiRequest : public WebApiMessage {};

class WebApiResponse : public WebApiMessage {
public:
    /// Reads the result code. Only when that is OK does it store the session id and read the response's own keys.
    bool ParseFromJSON(const Json& json) override;

    int32_t GetLastErrorCode() const { return lastErrorCode; }
    void SetLastErrorCode(int32_t errorCode) { lastErrorCode = errorCode; }

    static int32_t ParseJSONAsInt(const Json& json, const char* key);

private:
    int32_t lastErrorCode = BrixWebApiErrorCode::OK;
};

/// The keys that every request's body begins with, read from the device and the identity store when asked.
class WebApiCommonHeader : public IJSONSerializable {
public:
    void ToJSON(Json& target) const override;

    static std::string OsName();
    static std::string OsVersion();
    static std::string AppVersion();
    static std::string DeviceName();
    static std::string PlatformName() { return "GooglePlayStore"; }
    static std::string Locale();
    static std::optional<int64_t> UserId();
    static std::optional<std::string> SessionId();
};

}  // namespace velmor::physics::craft::webapi
