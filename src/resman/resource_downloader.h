#pragma once

#include <functional>
#include <optional>

#include "resman/asset_load_manager.h"
#include "resman/net/downloader.h"

/// Brings the downloaded content up to date at start-up, in three phases. Each reports once; the caller repeats one
/// that reports false. The new asset list waits beside the old one until every changed file has arrived, so the list
/// on the device never promises more than is there.
class ResourceDownloader : public Component {
public:
    using AssetInformation = karst::resman::res::AssetInformation;
    using AssetList = karst::resman::res::AssetList;
    using OnResult = std::function<void(bool)>;

    static constexpr char TMP_SUFFIX[] = "_tmp";

    /// Takes the records of the asset list and of the bundle manifest.
    void InitAssetInformation(std::shared_ptr<AssetInformation> aaiInfo,
                              std::shared_ptr<AssetInformation> manifestInfo);

    /// Fetches the list and the manifest, after which the load manager knows the changed files. Without a network
    /// it falls back on the content on the device, if that is complete.
    Task DownloadInitialFiles(OnResult onResult);
    /// Fetches the changed files. Each leaves `diff` as it arrives, so a repeat fetches only the rest.
    Task DownloadDiffFiles(std::shared_ptr<AssetList> diff, OnResult onResult);
    /// Makes the new list the current one.
    Task FinishDownloding(OnResult onResult);

    /// The share of the changed files that has arrived; 0 when there are none.
    float Progress() const;
    void DeleteAllAssetInformationTmpFile();
    /// Null for an asset that is no record.
    static AssetList CreateAssetInformationList(const std::vector<std::shared_ptr<Asset>>& assets);

    /// Takes the content's address from GameData.
    void OnCreate() override;

private:
    using Job = karst::resman::net::DownloadQueue;

    Task LoadLocalAllAssetInformation();
    /// Sets m_installed when both could be loaded.
    Task SetDownloadedInitialData(std::shared_ptr<AssetInformation> listRecord,
                                  std::shared_ptr<AssetInformation> manifestRecord);
    std::shared_ptr<Job> QueueInitialFile(std::shared_ptr<AssetInformation> record, bool autoSave);
    bool CanStartOffline() const;
    static bool ValidateLocalFiles(const AssetList& list);

    Ref<karst::resman::res::AssetLoadManager> manager;
    Ref<karst::resman::net::Downloader> downloader;
    std::shared_ptr<AssetInformation> aaiInfo, aaiInfoTmp, manifestInfo;
    /// The list that was on the device at the start.
    std::optional<AssetList> localAssetList;
    int totalDiffCount = 0;
    int downloadedDiffCount = 0;
    bool aaiSaved = false;
    /// The record of the list that the last first phase installed: aaiInfoTmp, aaiInfo when offline, or none.
    std::shared_ptr<AssetInformation> m_installed;
};
