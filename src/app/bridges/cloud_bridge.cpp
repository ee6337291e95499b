/*
 * Translates between the native side's texts and the bridge's records. The SendMessage methods
 * parse a joined text and raise the matching event with the records, all before they return.
 * ToJson and FromJson carry a single record, and a null text survives the round trip.
 */
#include "app/bridges/cloud_bridge.h"

#include <ranges>

#include "engine/io/json.h"

namespace velmor::icloud {
namespace {

// Neighbouring separators give an empty piece between them, and an empty text gives no pieces at
// all.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const auto piece : text | std::views::split(separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace

std::string iCloudVantaBridge::iCloudData::ToJson() const {
    const auto json = [](const Text& text) { return text ? Json(*text) : Json(); };
    return WriteJson(Json{{"icd_key", json(Key)}, {"icd_value", json(Value)}});
}

std::optional<iCloudVantaBridge::iCloudData> iCloudVantaBridge::iCloudData::FromJson(std::string_view text) {
    const auto json = ParseJson(text);
    // A missing key rejects the whole record, whereas a key that holds null or a number passes and
    // becomes a null text.
    if (!json || !json->contains("icd_key") || !json->contains("icd_value")) return {};

    const auto textOf = [](const Json& value) { return value.is_string() ? Text(value.get<std::string>()) : Text(); };
    iCloudData data{textOf(json->at("icd_key")), textOf(json->at("icd_value"))};
    Log::Info("FromJson Key : {}", data.Key.value_or(""));
    Log::Info("FromJson Value : {}", data.Value.value_or(""));
    return data;
}

Ref<iCloudVantaBridge> iCloudVantaBridge::Instance() {
    if (!ms_Instance) {
        ms_Instance = Object::Create("iCloudVantaBridge")->Add<iCloudVantaBridge>();
        ms_Instance->object()->KeepAcrossScenes();
    }
    return ms_Instance;
}

iCloudVantaBridge::Records iCloudVantaBridge::ParseiCloudData(std::string_view text) {
    Records records;
    // In "a__<ND>__1__<NL>__b" the second record has one piece and is dropped, which leaves {a,
    // 1}. Pieces after the second are ignored, so a value that contains the separator is cut short
    // there.
    for (const std::string& record : Split(text, "__<NL>__"))
        if (const auto parts = Split(record, "__<ND>__"); parts.size() >= 2) records.push_back({parts[0], parts[1]});
    return records;
}

// This raises the event for writing before the sync, not OnICInitializeFinished, which has its own
// message.
void iCloudVantaBridge::SendMessage_OnICInitializeSync(std::string_view text) const {
    Log::Info("{}", text);
    OnICWriteiCloudBeforeInitializeSync.Raise(ParseiCloudData(text));
}

void iCloudVantaBridge::SendMessage_OnICDidChangeExternallyNotification(std::string_view text) const {
    OnICDidChangeExternallyNotification.Raise(ParseiCloudData(text));
}

void iCloudVantaBridge::SendMessage_OnICKeyValueStoreAccountChange(std::string_view text) const {
    OnICKeyValueStoreAccountChange.Raise(ParseiCloudData(text));
}

}  // namespace velmor::icloud
