#pragma once

#include <string>
#include <unordered_map>

#include "engine/io/bundle/bundle_manifest.h"
#include "engine/prelude.h"
#include "resman/game_asset.h"

namespace karst::resman::res {

namespace loader {
class AbstractAssetLoader;
}

/// The one way to load what a record describes: a counted cache of handles, and the queue of loaders that fill them.
/// It also knows which downloaded files are out of date. It lasts for the whole run.
class AssetLoadManager : public Component {
public:
    static constexpr char ASSET_SCEME_LOCAL[] = "local://";
    static constexpr char ASSET_SCEME_STREAMING_ASSETS[] = "streamingassets://";
    static constexpr char ASSET_SCEME_DOWNLOADED[] = "downloaded://";
    static constexpr size_t DEFAULT_ASSET_LIST_BUFFERSIZE = 100000;
    static constexpr int DEFAULT_LOAD_THRESHOLD = 4;

    AssetLoadManager();

    /// Made on first use.
    static Ref<AssetLoadManager> Instance();
    /// The record's key in the cache.
    static std::string GetVirtualPathName(const AssetInformation& inf);

    /// Forgets the cache, the loads under way and the downloaded records.
    void InitVariables();

    /// The shared handle, finished or not, to be given back with ReleaseAssetRef. Null for an unknown location.
    std::shared_ptr<GameAsset> GetAsset(const AssetInformation& info);
    std::shared_ptr<GameAsset> GetAsset(const std::string& assetName, const std::string& assetPath,
                                        AssetLocation location, FileType fileType, AssetType assetType);
    /// Null when that was the last reference, else the same handle.
    std::shared_ptr<GameAsset> ReleaseAssetRef(std::shared_ptr<GameAsset> res);
    /// Drops the cached handles that nobody holds.
    void GC();
    void Dump() const;

    int QueueCount() const { return static_cast<int>(queue.size()); }
    int PendingQueueCount() const { return static_cast<int>(pendingQueue.size()); }
    bool IsLoadingFinished() const { return queue.empty() && pendingQueue.empty(); }

    /// Finds the records whose files must be downloaded. The first list after InitVariables is taken as not being on
    /// the device yet; a later one is compared with it.
    Task SetAllDownloadedAssetInformationList(AssetList list);
    const AssetList& DiffAssetInformationList() const { return diffAssetInformationList; }
    void SetDiffAssetInformationList(const AssetList& list) { diffAssetInformationList = list; }
    const AssetList& QuestionAssetList() const { return questionAssetList; }
    int GetAllDownloadedAssetInformationCount() const {
        return static_cast<int>(downloadedAssetInformationTable.size());
    }

    /// The bundles of the last asset list, among which dependencies are looked up.
    AssetList AssetBundleFileList;
    std::shared_ptr<BundleManifest> AssetbundleManifest;
    /// The most loaders started in one frame.
    int LoadingThreshold = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<loader::AbstractAssetLoader> CreateLoader(const AssetInformation& info);
    int LoadersPerFrame() const;
    void FillRecord(const std::shared_ptr<AssetInformation>& record);
    void CompareRecord(const std::shared_ptr<AssetInformation>& record);
    /// False when it is listed already.
    bool AddDiff(const std::shared_ptr<AssetInformation>& record);

    static inline Ref<AssetLoadManager> instance;

    std::unordered_map<std::string, std::shared_ptr<AssetInformation>> downloadedAssetInformationTable;
    AssetList diffAssetInformationList;
    AssetList questionAssetList;
    std::vector<Ref<loader::AbstractAssetLoader>> queue, pendingQueue;
    std::unordered_map<std::string, std::shared_ptr<GameAsset>> loaded;
};

}  // namespace karst::resman::res
