#pragma once

#include "app/bridges/cloud_bridge.h"

/// Keeps chosen preferences in step with the cloud store. Its object outlives scene loads.
class iCloudDataManager final : public Component {
public:
    using Records = velmor::icloud::iCloudVantaBridge::Records;

    struct iCloudKeyData {
        std::string iCloudKey, PrefsKey;
        const std::string& GetPrefsKey() const { return PrefsKey.empty() ? iCloudKey : PrefsKey; }
    };

    /// None when no scene has placed one.
    static Ref<iCloudDataManager> Instance();

    /// The mirrored preferences, by type.
    std::vector<iCloudKeyData> stringKeys, floatKeys, intKeys;

    void OnCreate() override { object()->KeepAcrossScenes(); }
    void Init();
    bool IsInitialized() const { return isInitialized; }

    /// Stores the records of mirrored keys as preferences. Empty and unreadable values are skipped.
    void UpdateFromiCloudData(const Records& records);
    void SendToiCloud();
    void Synchronize();
    /// Removes the mirrored keys from the cloud only.
    void Clear();

private:
    void OnICInitializeSync(const Records& records);
    void OnICInitializeFinished();
    void OnICDidChangeExternallyNotification(const Records& records);
    void OnICKeyValueStoreAccountChange(const Records& records);
    std::vector<iCloudKeyData> AllKeys() const;

    static inline Ref<iCloudDataManager> instance;
    bool isInitialized = false;
};

namespace velmor {

/// Clears the mirrored keys in the cloud when its scene starts.
class iCloudResetter final : public Component {
public:
    void OnStart() override;
};

}  // namespace velmor
