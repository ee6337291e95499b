/*
 * Opens bundles from the device or the package and takes assets out of them. A
 * DownloadedAssetLoader checks the file type and location, hands its record to an inner
 * AssetbundleLoader and copies the outcome back. That loader starts a DependencyAssetbundleLoader
 * for the dependencies it has records of, waits for them, reads its own bundle and then unloads
 * the dependencies again. The waiting side polls IsFinished once a frame.
 */
#include "resman/loader/downloaded_asset_loader.h"

#include <algorithm>

#include "resman/asset_load_manager.h"
#include "resman/asset_util.h"

namespace karst::resman::res::loader {

using util::AssetUtil;

Task DependencyAssetbundleLoader::Run() {
    if (assetInformation.assetLocation == AssetLocation::Downloaded) {
        asset->Asset = LoadAssetBundleFromFile(assetInformation);
    } else if (assetInformation.assetLocation == AssetLocation::StreamingAssets) {
        std::string bytes;
        co_await FetchFromStreamingAssets(bytes);
        // A failed fetch has already finished the loader, so there are no bytes to open and no
        // result left to set.
        if (IsFinished()) co_return;
        asset->Asset = LoadAssetBundleFromMemory(bytes);
    } else {
        co_return RefuseLocation();
    }
    if (!asset->Asset) Log::Error("{}: NOT FOUND", assetInformation.assetPath);
    FinishWithWhatWasFound();
}

// Drops the dependencies of an earlier call, then starts those that the manifest names, comparing
// paths in lower case. A name without a record is passed over; the load fails here only when there
// are names and none has a record. Without a manifest the bundle is opened on its own.
void AssetbundleLoader::Load() {
    CleanDependencies();
    const Ref<AssetLoadManager> manager = AssetLoadManager::Instance();
    std::vector<std::string> names;
    if (manager->AssetbundleManifest)
        names = manager->AssetbundleManifest->AllDependencies(AssetUtil::ToLower(assetInformation.assetPath));

    for (const std::string& name : names) {
        const auto record = std::ranges::find(manager->AssetBundleFileList, name,
                                              [](const auto& bundle) { return AssetUtil::ToLower(bundle->assetPath); });
        if (record == manager->AssetBundleFileList.end()) continue;
        dependenciesLoader.push_back(
            MakeLoader<DependencyAssetbundleLoader>("Dependency: " + (*record)->assetName, object(), **record));
        dependenciesLoader.back()->Load();
    }
    if (!names.empty() && dependenciesLoader.empty()) {
        Log::Error("AssetbundleLoader : DEPENDENCY FILES(S) NOT FOUND");
        Finish(AssetErrorCode::NOT_FOUND);
    }
    TaskAssetLoader::Load();
}

Task AssetbundleLoader::Run() {
    // Load has started them all, so waiting for one after the other takes about as long as the
    // slowest. The first failure ends the wait but still reaches the cleanup below.
    for (const Ref<DependencyAssetbundleLoader>& dependency : dependenciesLoader) {
        while (!dependency->IsFinished()) co_await NextFrame();
        if (dependency->GetResult() == AssetErrorCode::NONE) continue;
        Log::Error("Failed to load dependency file(s) @ {}", assetInformation.assetName);
        Finish(AssetErrorCode::UNKNWON);
        break;
    }
    if (!IsFinished()) co_await LoadAssetFromAssetBundleFile();
    CleanDependencies();
}

Task AssetbundleLoader::LoadAssetFromAssetBundleFile() {
    return LoadAssetFromAssetBundle(LoadAssetBundleFromFile(assetInformation));
}

// Must run after the asset has been taken out, because it closes the bundles. A dependency that
// found nothing holds no bundle and is just forgotten.
void AssetbundleLoader::CleanDependencies() {
    for (const Ref<DependencyAssetbundleLoader>& dependency : dependenciesLoader)
        if (const auto bundle = dependency->GetAsset()->As<AssetBundle>()) bundle->Unload();
    dependenciesLoader.clear();
}

void DownloadedAssetLoader::Load() {
    if (assetInformation.fileType == FileType::AssetBundle) return TaskAssetLoader::Load();
    Log::Error("DownloadedAssetLoader: Supported AssetBundle only");
    Finish(AssetErrorCode::NOT_SUPPORTED);
}

Task DownloadedAssetLoader::Run() {
    if (assetInformation.assetLocation != AssetLocation::Downloaded) co_return RefuseLocation();

    const Ref<AssetbundleLoader> inner = MakeLoader<AssetbundleLoader>(
        fmt::format("AssetbundleLoader({})", assetInformation.assetName), object(), assetInformation);
    inner->Load();
    while (!inner->IsFinished()) co_await NextFrame();

    // The handle is filled before Finish, so whoever sees this loader finished finds the assets in
    // place. The inner loader goes last, since its handle and result are read until then.
    asset->Asset = inner->GetAsset()->Asset;
    asset->AllAssets = inner->GetAsset()->AllAssets;
    Finish(inner->GetResult());
    inner->Dispose();
}

}  // namespace karst::resman::res::loader
