/*
 * Mirrors chosen preferences to and from the cloud key-value store, with three key lists that also
 * fix each preference's type. Incoming records, whether pushed by a bridge event or pulled by
 * Synchronize, end in UpdateFromiCloudData, which turns text into typed preferences; SendToiCloud
 * goes the other way and turns numbers into text. Init hooks up the handlers and starts the
 * bridge, and isInitialized turns true only when the bridge reports that it has finished.
 */
#include "app/bridges/cloud_data_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/io/preferences.h"

namespace {

using Bridge = velmor::icloud::iCloudVantaBridge;
using Keys = std::vector<iCloudDataManager::iCloudKeyData>;

// Null means that the record's key is not in this list. The result points into `keys`, so it must
// not outlive a change to that list.
const std::string* PrefsKeyOf(const Keys& keys, const Bridge::iCloudData& record) {
    const auto found = std::ranges::find(keys, record.Key, &iCloudDataManager::iCloudKeyData::iCloudKey);
    return found == keys.end() ? nullptr : &found->GetPrefsKey();
}

// The whole text must parse: from_chars has to stop exactly at the end without an error. As an int
// "12" is stored, while "12.5", "12 " or a number out of range is logged and the old preference
// stays. The value is dereferenced unchecked, so callers must drop empty ones first.
template <class Number>
void StoreNumber(const Keys& keys, const Bridge::iCloudData& record, const char* type,
                 void (*store)(std::string_view, Number)) {
    const std::string* key = PrefsKeyOf(keys, record);
    if (!key) return;
    const std::string& value = *record.Value;
    Number number{};
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data(), end, number) == std::from_chars_result{end, {}})
        store(*key, number);
    else
        Log::Info("Can not parse {} data from iCloud. key = {} value = {}", type, *record.Key, value);
}

// Init only starts the bridge, so the removal waits until OnICInitializeFinished has set the flag.
Task ClearCloud(Ref<iCloudDataManager> manager) {
    manager->Init();
    co_await WaitUntil([manager] { return manager->IsInitialized(); });
    Log::Info("ICLOUD CLEAR");
    manager->Clear();
}

}  // namespace

Ref<iCloudDataManager> iCloudDataManager::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!instance) instance = Object::FindComponent<iCloudDataManager>();
    return instance;
}

void iCloudDataManager::Init() {
    const Ref<Bridge> bridge = Bridge::Instance();
    // Turns a member function into a bridge callback that holds a reference to this manager. The
    // pack lets one wrapper serve both the handlers that take records and the one that takes none.
    const auto call = [self = Ref(this)](auto handler) {
        return [=](const auto&... records) { (*self.*handler)(records...); };
    };
    bridge->OnICWriteiCloudBeforeInitializeSync.Add(call(&iCloudDataManager::OnICInitializeSync));
    bridge->OnICInitializeFinished.Add(call(&iCloudDataManager::OnICInitializeFinished));
    bridge->OnICDidChangeExternallyNotification.Add(call(&iCloudDataManager::OnICDidChangeExternallyNotification));
    bridge->OnICKeyValueStoreAccountChange.Add(call(&iCloudDataManager::OnICKeyValueStoreAccountChange));
    // Comes last, so that no event raised while the bridge starts can miss its handler.
    bridge->iCloudManagerInitializeVanta();
}

void iCloudDataManager::OnICInitializeSync(const Records& records) {
    Log::Info("OnICInitializeSync : {}", records.size());
}

void iCloudDataManager::OnICInitializeFinished() {
    isInitialized = true;
    Log::Info("OnICInitializeFinished");
}

void iCloudDataManager::OnICDidChangeExternallyNotification(const Records& records) {
    Log::Info("OnICDidChangeExternallyNotification : {}", records.size());
    UpdateFromiCloudData(records);
}

void iCloudDataManager::OnICKeyValueStoreAccountChange(const Records& records) {
    Log::Info("OnICKeyValueStoreAccountChange : {}", records.size());
    // Must precede the update: the other way round, the new account's records would be deleted as
    // soon as they were stored.
    Preferences::DeleteAll();
    UpdateFromiCloudData(records);
}

void iCloudDataManager::UpdateFromiCloudData(const Records& records) {
    Log::Info("UpdateFromiCloudData");
    for (const Bridge::iCloudData& record : records) {
        // An empty cloud value leaves the local preference as it is, and the dereferences below
        // rely on this check.
        if (Bridge::iCloudStringIsNullorEmpty(record.Value)) continue;
        if (const std::string* key = PrefsKeyOf(stringKeys, record)) Preferences::SetString(*key, *record.Value);
        StoreNumber(floatKeys, record, "FLOAT", Preferences::SetFloat);
        StoreNumber(intKeys, record, "INT", Preferences::SetInt);
    }
    Preferences::Save();
}

void iCloudDataManager::SendToiCloud() {
    const auto send = [](const Keys& keys, auto read) {
        for (const iCloudKeyData& key : keys) {
            // A preference that was never set is not sent, so its cloud value is not overwritten
            // with a default.
            if (!Preferences::HasKey(key.GetPrefsKey())) continue;
            const Bridge::iCloudData record{key.iCloudKey, read(key.GetPrefsKey())};
            Log::Info("!!!! SendToiCloud [Key] : {}[Value] : {}", key.iCloudKey, *record.Value);
            Bridge::Instance()->iCloudSaveDataVanta(record);
        }
    };
    send(stringKeys, [](const std::string& key) { return Preferences::GetString(key); });
    // Up to seven significant digits, in a form StoreNumber can read back: 0.1 goes out as "0.1"
    // and 12345678 as "1.234568e+07".
    send(floatKeys, [](const std::string& key) { return fmt::format("{:.7g}", Preferences::GetFloat(key)); });
    send(intKeys, [](const std::string& key) { return std::to_string(Preferences::GetInt(key)); });
}

// Pulls only; local values are not sent. Records carry the cloud key, which UpdateFromiCloudData
// maps back to the preference's name.
void iCloudDataManager::Synchronize() {
    Records records;
    for (const iCloudKeyData& key : AllKeys()) {
        const std::string value = Bridge::Instance()->GetiCloudValueVanta(key.iCloudKey);
        if (Bridge::iCloudStringIsNullorEmpty(value)) continue;
        Log::Info("!!!!!! KEY : {} , DATA : {}", key.iCloudKey, value);
        records.push_back({key.iCloudKey, value});
    }
    UpdateFromiCloudData(records);
}

void iCloudDataManager::Clear() {
    for (const iCloudKeyData& key : AllKeys()) Bridge::Instance()->RemoveiCloudDataVanta(key.iCloudKey);
}

std::vector<iCloudDataManager::iCloudKeyData> iCloudDataManager::AllKeys() const {
    Keys all;
    for (const Keys* keys : {&stringKeys, &floatKeys, &intKeys}) all.insert(all.end(), keys->begin(), keys->end());
    return all;
}

void velmor::iCloudResetter::OnStart() { StartTask(ClearCloud(iCloudDataManager::Instance())); }
