/*
 * Keeps the account's identity, the session and small JSON objects as text in the preferences,
 * under prefixed keys. Nearly everything passes through the strict get, set and delete functions,
 * which treat empty text as no value and save after each change. Objects are written as JSON and
 * then Base64; lists get a further wrapping that records each element's position. Loading undoes
 * these steps in reverse.
 */
#include "online/webapi/preference.h"

#include <algorithm>
#include <charconv>

#include "engine/io/base64.h"
#include "engine/io/preferences.h"

namespace velmor::physics::craft::webapi {
namespace {

// Accepts a text only if all of it is a number that fits: "42" gives 42, while "42a", " 42", an
// empty text and a number too large for the type give none.
template <class Integer>
std::optional<Integer> ParseDecimal(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

// One element of a stored list: its position, and the element itself as JSON text inside a string.
struct BrixWebApiPreference::SerializedArrayInfo : JsonRecord<SerializedArrayInfo> {
    int32_t index = 0;
    std::string jsonString;

    void Keys(const JsonKeys& key) {
        key("index", index);
        key("value", jsonString);
    }
};

std::optional<int64_t> BrixWebApiPreference::UserIdAsInteger() {
    const Text text = UserId();
    if (!text) return std::nullopt;
    const std::optional<int64_t> id = ParseDecimal<int64_t>(*text);
    if (!id) ForgetAccount();
    return id;
}

void BrixWebApiPreference::SetUserIdAsInteger(std::optional<int64_t> value) {
    // The empty text makes SetUserId delete the key, so none is never stored as a value.
    SetUserId(value ? std::to_string(*value) : "");
    if (!value) ForgetAccount();
}

void BrixWebApiPreference::SetIdentity(int64_t userId, const Text& uuid, const Text& displayId) {
    // Each write is saved by itself. A user id that a crash left without its UUID could never sign in.
    SetUUID(uuid);
    SetDisplayId(displayId);
    SetUserIdAsInteger(userId);
}

// Leaves the user id and the session id as they are; a caller that wants those gone must clear
// them itself.
void BrixWebApiPreference::ForgetAccount() {
    DeleteStrictPrefs(kDisplayIdKey);
    DeleteStrictPrefs(kUuidKey);
}

int32_t BrixWebApiPreference::ReviewModeFlag() {
    // A missing or unreadable flag counts as 0.
    return ParseDecimal<int32_t>(GetStrictStringFromPrefs(kReviewModeKey).value_or("")).value_or(0);
}

BrixWebApiPreference::Text BrixWebApiPreference::GetStrictStringFromPrefs(const std::string& key) {
    const std::string value = Preferences::GetString(PREFS_PREFIX + key);
    return value.empty() ? Text() : value;
}

// With the last argument false an empty text is really written, so the key exists, yet
// GetStrictStringFromPrefs still reads it as none.
void BrixWebApiPreference::SetStrictStringToPrefs(const std::string& key, const Text& value,
                                                  bool deleteIfValueIsNullOrEmpty) {
    const std::string text = value.value_or("");
    if (text.empty() && deleteIfValueIsNullOrEmpty) return DeleteStrictPrefs(key);
    Preferences::SetString(PREFS_PREFIX + key, text);
    Preferences::Save();
}

void BrixWebApiPreference::DeleteStrictPrefs(const std::string& key) {
    // Saves only when there was something to delete, so repeated calls cost no write.
    if (!Preferences::HasKey(PREFS_PREFIX + key)) return;
    Preferences::DeleteKey(PREFS_PREFIX + key);
    Preferences::Save();
}

std::string BrixWebApiPreference::ToBase64String(std::string_view text) { return EncodeBase64(text); }

std::string BrixWebApiPreference::FromBase64String(std::string_view text) {
    if (const std::optional<std::string> decoded = DecodeBase64(text)) return *decoded;
    throw JsonError("the stored text is not Base64");
}

void BrixWebApiPreference::SerializeWebApi(const IJSONSerializable* source, const std::string& key) {
    if (!source) return DeleteStrictPrefs(key);
    StoreJson(JsonKeys::Encode(*source), key);
}

void BrixWebApiPreference::StoreJson(const Json& json, const std::string& key) {
    // The JSON text {} is stored as e30=, for example.
    SetStrictStringToPrefs(key, ToBase64String(WriteJson(json)));
}

std::optional<Json> BrixWebApiPreference::LoadJson(const std::string& key) {
    const Text stored = GetStrictStringFromPrefs(key);
    if (!stored) return std::nullopt;
    // Text that decodes but is not JSON becomes a null document, not none. Reading a required key
    // from it then fails, which keeps damaged data apart from nothing stored.
    return std::make_optional(ParseJson(FromBase64String(*stored)).value_or(Json()));
}

void BrixWebApiPreference::StoreElements(Json elements, const std::string& key) {
    if (elements.empty()) return DeleteStrictPrefs(key);
    int32_t index = 0;
    // The element is turned into text before ToJSON writes over it. A list of 5 and 7 becomes
    // index 0 with value "5" and index 1 with value "7", beside a list_count of 2.
    for (Json& element : elements) SerializedArrayInfo{{}, index++, WriteJson(element)}.ToJSON(element);
    StoreJson({{"list_count", elements.size()}, {"list", elements}}, key);
}

Json BrixWebApiPreference::LoadElements(const std::string& key) {
    std::vector<SerializedArrayInfo> entries;
    if (const std::optional<Json> stored = LoadJson(key)) {
        // The number is dropped; the call is there so that data without a readable list_count is
        // refused.
        WebApiResponse::ParseJSONAsInt(*stored, "list_count");
        JsonKeys::Reader(*stored, JsonKeys::Presence::Required).Read("list", entries);
    }
    // Order comes from the stored index, not from the place in the array: entries 2, 0, 1 are
    // returned as 0, 1, 2, and equal indexes keep their stored order.
    std::ranges::stable_sort(entries, {}, &SerializedArrayInfo::index);
    Json elements = Json::array();
    for (const SerializedArrayInfo& entry : entries) elements.push_back(ParseJson(entry.jsonString).value_or(Json()));
    return elements;
}

}  // namespace velmor::physics::craft::webapi
