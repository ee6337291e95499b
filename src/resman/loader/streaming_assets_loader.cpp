/*
 * Fetches a file from the package into memory and turns it into an asset. A plain sound file is
 * decoded directly, a supported bundle goes through the shared bundle reading, and other
 * combinations finish with an error.
 */
#include "resman/loader/streaming_assets_loader.h"

#include "engine/audio/audio_clip.h"

namespace karst::resman::res::loader {
namespace {

// The manifest and bundle types count as bundles whatever their file type says. The other listed
// types must also be stored as one: a UI record with FileType::Asset is turned down.
bool IsSupportedBundle(const AssetInformation& info) {
    switch (info.assetType) {
        case AssetType::AssetBundleManifest:
        case AssetType::AssetBundle:
            return true;
        case AssetType::AllAssetInformations:
        case AssetType::Audio:
        case AssetType::UI:
        case AssetType::Question:
        case AssetType::CraftParts:
        case AssetType::ScriptableObject:
            return info.fileType == FileType::AssetBundle;
        default:
            return false;
    }
}

}  // namespace

Task StreamingAssetsLoader::LoadFromStreamingAssets() {
    std::string bytes;
    co_await FetchFromStreamingAssets(bytes);
    // The fetch finishes the loader itself when it fails.
    if (IsFinished()) co_return;

    if (assetInformation.fileType == FileType::Asset && assetInformation.assetType == AssetType::Audio) {
        asset->Asset = AudioClip::Decode(std::move(bytes));
        FinishWithWhatWasFound();
    } else if (IsSupportedBundle(assetInformation)) {
        co_await LoadAssetFromAssetBundle(LoadAssetBundleFromMemory(bytes));
    } else {
        Finish(AssetErrorCode::UNKNWON);
        Log::Error("StreamingAssets not support : {}", ToString(assetInformation.assetType));
        co_await NextFrame();
    }
}

}  // namespace karst::resman::res::loader
