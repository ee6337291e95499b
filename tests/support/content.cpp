/*
 * Copies the built content to where downloaded assets are looked up, gives the load manager its
 * manifest and bundle list, then loads the parts catalogue and models through that manager. The
 * manifest and the list are read straight from their bundles, because the manager cannot serve
 * assets before it has them.
 */
#include "support/content.h"

#include "engine/core/paths.h"
#include "resman/asset_util.h"

using namespace karst::resman::res;
using karst::resman::util::AssetUtil;

namespace {

template <class T>
std::shared_ptr<T> LoadInitialFile(AssetType type) {
    const auto record = AssetUtil::BundleRecord(type);
    const auto bundle = AssetBundle::LoadFromFile(AssetUtil::GetDownloadedAssetPath(*record));
    // The static cast checks nothing itself; it relies on the IsA<T> filter given to Load.
    return std::static_pointer_cast<T>(bundle->Load(record->assetName, IsA<T>));
}

template <class T>
std::shared_ptr<T> LoadOrThrow(Driver& driver, const AssetInformation& record) {
    // Finished says only that the load has ended, so a null asset becomes an error that names its
    // path.
    if (auto asset = LoadAsset(driver, record)->As<T>()) return asset;
    throw DriveError("cannot load " + record.assetPath);
}

}  // namespace

std::filesystem::path BuiltContent() { return Paths::Programs().parent_path() / "content"; }

void InstallContent() {
    using enum std::filesystem::copy_options;
    // Comes first because LoadInitialFile reads from this folder. Overwriting lets a second call
    // on the same folder replace the files instead of throwing.
    std::filesystem::copy(BuiltContent(), AssetUtil::GetDownloadedAssetPath(), recursive | overwrite_existing);

    const Ref<AssetLoadManager> manager = AssetLoadManager::Instance();
    manager->AssetbundleManifest = LoadInitialFile<BundleManifest>(AssetType::AssetBundleManifest);
    manager->AssetBundleFileList =
        LoadInitialFile<AllAssetInformations>(AssetType::AllAssetInformations)->assetInformations;
}

std::shared_ptr<GameAsset> LoadAsset(Driver& driver, const AssetInformation& record) {
    const std::shared_ptr<GameAsset> handle = AssetLoadManager::Instance()->GetAsset(record);
    driver.RunUntil([&] { return handle->Finished; }, record.assetPath);
    return handle;
}

std::shared_ptr<velmor::brix::CraftPartsMaster> LoadPartsCatalogue(Driver& driver) {
    return LoadOrThrow<velmor::brix::CraftPartsMaster>(
        driver, *Resources::Load<AssetInformation>("AssetInformation/CraftPartsMaster"));
}

Ref<Object> MakeModel(Driver& driver, const std::string& uuid) {
    return LoadOrThrow<ObjectTemplate>(driver, *AssetUtil::BundleRecord(AssetType::CraftParts, uuid))->Instantiate();
}
