#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/prelude.h"

namespace velmor::icloud {

/// The way to a platform's key-value cloud store. There is none here: it holds nothing and sends no message.
class iCloudVantaBridge final : public Component {
public:
    /// A text that may be null, as the native side's can.
    using Text = std::optional<std::string>;

    struct iCloudData {
        Text Key = "", Value = "";

        /// A null text is written as JSON null.
        std::string ToJson() const;
        /// None unless both keys are there; a value that is not a JSON string is null.
        static std::optional<iCloudData> FromJson(std::string_view text);
        bool operator==(const iCloudData&) const = default;
    };
    using Records = std::vector<iCloudData>;

    enum class iCloudNotificationStatus {
        IC_INITIALIZE_SYNC,
        IC_DID_CHANGE_EXTERNALLY_NOTIFICATION,
        IC_KEY_VALUE_STORE_ACCOUNT_CHANGE,
        UNKNOWN,
    };

    /// How the native side spells a missing value.
    static constexpr char ICLOUD_NULL_STRING[] = "(null)";

    /// Made on first use and kept across scenes.
    static Ref<iCloudVantaBridge> Instance();

    static bool iCloudStringIsNullorEmpty(const Text& text) {
        return !text || text->empty() || *text == ICLOUD_NULL_STRING;
    }
    /// Records are joined by "__<NL>__", a key and its value by "__<ND>__"; a record without the latter is skipped.
    static Records ParseiCloudData(std::string_view text);

    void iCloudManagerInitializeVanta() const { OnICInitializeFinished.Raise(); }
    void iCloudSaveDataVanta(const iCloudData& data) {
        iCloudSaveDataVanta(data.Value.value_or(""), data.Key.value_or(""));
    }
    void iCloudSaveDataVanta(const std::string& /*saveData*/, const std::string& /*dataKey*/) {}
    std::string GetiCloudValueVanta(const std::string& /*dataKey*/) const { return {}; }
    void RemoveiCloudDataVanta(const std::string& /*dataKey*/) {}
    void RemoveiCloudDataAllVanta() {}

    /// What the native side calls.
    void SendMessage_OnICInitializeSync(std::string_view text) const;
    void SendMessage_OnICInitializeFinished() const { OnICInitializeFinished.Raise(); }
    void SendMessage_OnICDidChangeExternallyNotification(std::string_view text) const;
    void SendMessage_OnICKeyValueStoreAccountChange(std::string_view text) const;

    Event<const Records&> OnICWriteiCloudBeforeInitializeSync;
    Event<> OnICInitializeFinished;
    Event<const Records&> OnICDidChangeExternallyNotification;
    Event<const Records&> OnICKeyValueStoreAccountChange;

private:
    static inline Ref<iCloudVantaBridge> ms_Instance;
};

}  // namespace velmor::icloud
