#include "resman/asset_load_manager.h"

#include <algorithm>
#include <locale>

#include "resman/asset_util.h"
#include "resman/loader/downloaded_asset_loader.h"
#include "resman/loader/local_asset_loader.h"
#include "resman/loader/streaming_assets_loader.h"

namespace karst::resman::res {

using namespace loader;
using util::AssetUtil;

namespace {

constexpr int kDiffMillisecondsPerFrame = 51;

/// The two files that every start fetches, whatever the lists say.
bool IsInitialFile(const AssetInformation& record) {
    return record.assetType == AssetType::AllAssetInformations || record.assetType == AssetType::AssetBundleManifest;
}

bool Differ(const AssetInformation& a, const AssetInformation& b) {
    return a.crc32 != b.crc32 || a.version != b.version;
}

/// What must be downloaded to bring the record's file up to date; null when it is.
std::shared_ptr<AssetInformation> NeededFor(const std::shared_ptr<AssetInformation>& record,
                                            const AssetInformation* old) {
    if (!old) return record->parent ? record->parent : record;
    const bool exists = AssetUtil::ExistDownloadedAsset(*record);
    if (record->parent && old->parent)
        return Differ(*record->parent, *old->parent) || !exists ? record->parent : nullptr;
    return Differ(*record, *old) || (!exists && !record->HaveChildrenSupported()) ? record : nullptr;
}

/// How the player's language orders texts, as the environment names it; byte order when that one is not installed.
std::locale CurrentCulture() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

}  // namespace

AssetLoadManager::AssetLoadManager() {
    downloadedAssetInformationTable.reserve(DEFAULT_ASSET_LIST_BUFFERSIZE);
    diffAssetInformationList.reserve(DEFAULT_ASSET_LIST_BUFFERSIZE);
}

Ref<AssetLoadManager> AssetLoadManager::Instance() {
    if (!instance) instance = Object::FindComponent<AssetLoadManager>();
    if (!instance) {
        instance = Object::Create("ResourceLoader")->Add<AssetLoadManager>();
        instance->InitVariables();
    }
    return instance;
}

std::string AssetLoadManager::GetVirtualPathName(const AssetInformation& inf) {
    std::string path;
    if (inf.assetLocation == AssetLocation::Local) path = ASSET_SCEME_LOCAL;
    if (inf.assetLocation == AssetLocation::Downloaded) path = ASSET_SCEME_DOWNLOADED;
    if (inf.assetLocation == AssetLocation::StreamingAssets) path = ASSET_SCEME_STREAMING_ASSETS;
    if (inf.fileType == FileType::AssetBundle) path += "AssetBundle/";
    if (inf.fileType == FileType::Asset) path += "VantaAsset/";
    if (inf.fileType == FileType::Binary) path += "Binary/";
    return path + inf.assetPath;
}

void AssetLoadManager::OnCreate() { object()->KeepAcrossScenes(); }

void AssetLoadManager::InitVariables() {
    GC();
    loaded.clear();
    queue.clear();
    pendingQueue.clear();
    downloadedAssetInformationTable.clear();
    diffAssetInformationList.clear();
    questionAssetList.clear();
    LoadingThreshold = DEFAULT_LOAD_THRESHOLD;
}

std::shared_ptr<GameAsset> AssetLoadManager::GetAsset(const AssetInformation& info) {
    const std::string key = GetVirtualPathName(info);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        if (!cached->second->Protect) ++cached->second->RefCount;
        return cached->second;
    }

    const Ref<AbstractAssetLoader> loader = CreateLoader(info);
    if (!loader) {
        Log::Error("LOADER NOT FOUND : {}", info.assetPath);
        return nullptr;
    }
    if (info.assetLocation == AssetLocation::Local && !info.enabledLoadAsync) {
        loader->Load();
        loader->Dispose();
    } else {
        pendingQueue.push_back(loader);
    }
    loader->GetAsset()->RefCount = 1;
    return loaded[key] = loader->GetAsset();
}

std::shared_ptr<GameAsset> AssetLoadManager::GetAsset(const std::string& assetName, const std::string& assetPath,
                                                      AssetLocation location, FileType fileType, AssetType assetType) {
    AssetInformation info;
    info.SetValue(fileType, location, assetType, assetPath, assetName, 0, "", false, true);
    return GetAsset(info);
}

Ref<AbstractAssetLoader> AssetLoadManager::CreateLoader(const AssetInformation& info) {
    const std::string name = fmt::format("Loader({})", ToString(info.assetLocation));
    switch (info.assetLocation) {
        case AssetLocation::StreamingAssets:
            return MakeLoader<StreamingAssetsLoader>(name, object(), info);
        case AssetLocation::Downloaded:
            return MakeLoader<DownloadedAssetLoader>(name, object(), info);
        case AssetLocation::Local:
            if (info.enabledLoadAsync) return MakeLoader<LocalAssetAsyncLoader>(name, object(), info);
            return MakeLoader<LocalAssetLoader>(name, object(), info);
    }
    Log::Warning("CreateLoader : NOT FOUND");
    return {};
}

std::shared_ptr<GameAsset> AssetLoadManager::ReleaseAssetRef(std::shared_ptr<GameAsset> res) {
    if (!res || res->Protect || res->RefCount <= 0) return res;
    if (--res->RefCount > 0) return res;
    // A handle from before InitVariables must not evict its successor.
    const auto cached = loaded.find(GetVirtualPathName(res->AssetInformation));
    if (cached != loaded.end() && cached->second == res) loaded.erase(cached);
    res->Dispose();
    return nullptr;
}

void AssetLoadManager::GC() {
    std::erase_if(loaded, [](const auto& entry) {
        if (entry.second->RefCount > 0) return false;
        entry.second->Dispose();
        Log::Warning("GC: {}", entry.first);
        return true;
    });
}

void AssetLoadManager::Dump() const {
    Log::Info("------------------ DUMP BEGIN ------------------");
    for (const auto& [key, asset] : loaded)
        Log::Info("{}=Stat:{} Ref:{}{}", key, ToString(asset->Result), asset->RefCount,
                  asset->Protect ? " *Protected" : "");
    Log::Info("------------------ DUMP END ------------------");
}

int AssetLoadManager::LoadersPerFrame() const { return std::max(1, std::min(LoadingThreshold, PendingQueueCount())); }

void AssetLoadManager::OnUpdate() {
    for (int left = LoadersPerFrame(); left > 0 && !pendingQueue.empty(); --left) {
        queue.push_back(pendingQueue.front());
        pendingQueue.erase(pendingQueue.begin());
        queue.back()->Load();
    }

    for (int index = 0; index < std::min(LoadersPerFrame(), QueueCount());) {
        if (queue[index]->IsFinished()) {
            queue[index]->Dispose();
            queue.erase(queue.begin() + index);
        } else {
            ++index;
        }
    }
}

Task AssetLoadManager::SetAllDownloadedAssetInformationList(AssetList list) {
    diffAssetInformationList.clear();
    questionAssetList.clear();
    const bool filling = downloadedAssetInformationTable.empty();

    Stopwatch sinceLastFrame;
    for (const auto& record : list) {
        if (sinceLastFrame.ElapsedMilliseconds() >= kDiffMillisecondsPerFrame) {
            co_await NextFrame();
            sinceLastFrame = {};
        }
        if (record->assetType == AssetType::Question) questionAssetList.push_back(record);
        if (filling)
            FillRecord(record);
        else
            CompareRecord(record);
    }

    std::ranges::sort(questionAssetList, [culture = CurrentCulture()](const auto& a, const auto& b) {
        return culture(a->assetName, b->assetName);
    });
    std::erase_if(list, [](const auto& record) { return record->fileType != FileType::AssetBundle; });
    AssetBundleFileList = std::move(list);
}

void AssetLoadManager::FillRecord(const std::shared_ptr<AssetInformation>& record) {
    downloadedAssetInformationTable[GetVirtualPathName(*record)] = record;
    if (record->assetLocation != AssetLocation::Downloaded) return;
    if (record->parent)
        AddDiff(record->parent);
    else if (!record->HaveChildrenSupported() && !(IsInitialFile(*record) && AssetUtil::ExistDownloadedAsset(*record)))
        diffAssetInformationList.push_back(record);
}

void AssetLoadManager::CompareRecord(const std::shared_ptr<AssetInformation>& record) {
    if (record->assetLocation != AssetLocation::Downloaded || IsInitialFile(*record)) return;
    const std::string key = GetVirtualPathName(*record);
    const auto old = downloadedAssetInformationTable.find(key);
    const auto needed = NeededFor(record, old == downloadedAssetInformationTable.end() ? nullptr : old->second.get());
    if (!needed || !AddDiff(needed)) return;
    Log::Info("Detected diff file: {}", needed->assetName);
    downloadedAssetInformationTable[key] = needed;
}

bool AssetLoadManager::AddDiff(const std::shared_ptr<AssetInformation>& record) {
    if (std::ranges::count(diffAssetInformationList, record) > 0) return false;
    diffAssetInformationList.push_back(record);
    return true;
}

}  // namespace karst::resman::res
