/*
 * Loads built-in resources through Resources, either at once inside Load or by a request that
 * OnUpdate starts and then polls.
 */
#include "resman/loader/local_asset_loader.h"

namespace karst::resman::res::loader {

void LocalAssetLoader::Load() {
    if (assetInformation.asArrayAssets)
        asset->AllAssets = Resources::LoadAll(assetInformation.assetPath, WantedType());
    else
        asset->Asset = Resources::Load(assetInformation.assetPath, WantedType());
    FinishWithWhatWasFound();
}

void LocalAssetAsyncLoader::OnUpdate() {
    // The request is dropped once its result is taken, so without this check the next update would
    // start the same load again.
    if (IsFinished()) return;
    if (assetInformation.asArrayAssets) {
        Log::Error("Resources#LoadAsync not supported multiple loading");
        Finish(AssetErrorCode::NOT_SUPPORTED);
    } else if (!request) {
        request = Resources::LoadAsync(assetInformation.assetPath, WantedType());
    } else if (request->IsDone()) {
        asset->Asset = request->Result();
        request.reset();
        FinishWithWhatWasFound();
    }
}

}  // namespace karst::resman::res::loader
