#pragma once

#include "online/webapi/messages.h"

namespace velmor::physics::craft::webapi {

/// The identity store: what the server has issued to this device, kept in the preferences and saved at every write.
/// An empty text is never stored: writing one deletes the key, which then reads as none.
class BrixWebApiPreference {
public:
    using Text = std::optional<std::string>;

    static constexpr char PREFS_PREFIX[] = "velmor.physics.craft.webapi.";

    /// The account's secret.
    static Text UUID() { return GetStrictStringFromPrefs(kUuidKey); }
    static void SetUUID(const Text& value) { SetStrictStringToPrefs(kUuidKey, value); }
    static Text UserId() { return GetStrictStringFromPrefs(kUserIdKey); }
    static void SetUserId(const Text& value) { SetStrictStringToPrefs(kUserIdKey, value); }
    /// Reading a user id that is not a number, or writing none, also deletes the UUID and the display id.
    static std::optional<int64_t> UserIdAsInteger();
    static void SetUserIdAsInteger(std::optional<int64_t> value);
    static Text DisplayId() { return GetStrictStringFromPrefs(kDisplayIdKey); }
    static void SetDisplayId(const Text& value) { SetStrictStringToPrefs(kDisplayIdKey, value); }
    /// Takes a newly issued identity.
    static void SetIdentity(int64_t userId, const Text& uuid, const Text& displayId);

    static Text SessionId() { return GetStrictStringFromPrefs(kSessionIdKey); }
    static void SetSessionId(const Text& value) { SetStrictStringToPrefs(kSessionIdKey, value); }
    static int32_t ReviewModeFlag();
    static void SetReviewModeFlag(int32_t value) { SetStrictStringToPrefs(kReviewModeKey, std::to_string(value)); }

    /// Keys are given without the prefix.
    static Text GetStrictStringFromPrefs(const std::string& key);
    static void SetStrictStringToPrefs(const std::string& key, const Text& value,
                                       bool deleteIfValueIsNullOrEmpty = true);
    static void DeleteStrictPrefs(const std::string& key);

    static std::string ToBase64String(std::string_view text);
    /// Throws JsonError for a text that is not Base64.
    static std::string FromBase64String(std::string_view text);

    /// Keeps an object between runs; null deletes it.
    static void SerializeWebApi(const IJSONSerializable* source, const std::string& key);
    /// None when nothing is stored; throws JsonError when what is stored cannot be read.
    template <class T>
    static std::optional<T> DeSerializeWebApi(const std::string& key) {
        const std::optional<Json> stored = LoadJson(key);
        if (!stored) return std::nullopt;
        T object;
        object.ParseFromJSON(*stored);
        return object;
    }

    /// The same for a list; an empty one deletes it.
    template <class T>
    static void SerializeWebApiArray(const std::vector<T>& list, const std::string& key) {
        StoreElements(JsonKeys::Encode(list), key);
    }
    template <class T>
    static std::vector<T> DeSerializeWebApiArray(const std::string& key) {
        std::vector<T> list;
        JsonKeys::Decode("list", LoadElements(key), list);
        return list;
    }

private:
    static constexpr char kUuidKey[] = "u_uid", kUserIdKey[] = "uid", kDisplayIdKey[] = "display_uid",
                          kSessionIdKey[] = "sid", kReviewModeKey[] = "review_mode_flag";

    struct SerializedArrayInfo;

    static void ForgetAccount();
    static void StoreJson(const Json& json, const std::string& key);
    static std::optional<Json> LoadJson(const std::string& key);
    static void StoreElements(Json elements, const std::string& key);
    static Json LoadElements(const std::string& key);
};

}  // namespace velmor::physics::craft::webapi
