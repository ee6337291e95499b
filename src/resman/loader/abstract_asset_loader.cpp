#include "resman/loader/abstract_asset_loader.h"

#include "engine/io/http.h"
#include "resman/asset_util.h"

namespace karst::resman::res::loader {

using util::AssetUtil;

namespace {

std::shared_ptr<AssetBundle> OpenOrLog(const std::function<std::shared_ptr<AssetBundle>()>& open) {
    try {
        return open();
    } catch (const std::exception& error) {
        Log::Error("LoadAssetbundleFromMemory: {}", error.what());
        return nullptr;
    }
}

}  // namespace

void AbstractAssetLoader::SetAssetInformation(const AssetInformation& info) {
    info.CopyTo(assetInformation);
    info.CopyTo(asset->AssetInformation);
}

void AbstractAssetLoader::Finish(AssetErrorCode result) {
    asset->Result = result;
    asset->Finished = m_finished = true;
}

void AbstractAssetLoader::FinishWithWhatWasFound() {
    Finish(asset->Asset || asset->AllAssets ? AssetErrorCode::NONE : AssetErrorCode::NOT_FOUND);
}

AssetFilter AbstractAssetLoader::WantedType() const {
    const AssetFilter filter = AssetUtil::GetVantaObjectType(assetInformation);
    return filter ? filter : [](const Asset&) { return false; };
}

std::shared_ptr<AssetBundle> AbstractAssetLoader::LoadAssetBundleFromFile(const AssetInformation& info) {
    return OpenOrLog([&] { return AssetBundle::LoadFromFile(AssetUtil::GetDownloadedAssetPath(info)); });
}

std::shared_ptr<AssetBundle> AbstractAssetLoader::LoadAssetBundleFromMemory(std::string_view memorySource) {
    return OpenOrLog([&] { return AssetBundle::LoadFromMemory(memorySource); });
}

Task AbstractAssetLoader::LoadAssetFromAssetBundle(std::shared_ptr<AssetBundle> assetBundle) {
    const AssetInformation& info = assetInformation;
    if (!assetBundle || info.assetType == AssetType::AssetBundle) {
        asset->Asset = assetBundle;
        co_return FinishWithWhatWasFound();
    }

    if (!info.asArrayAssets) {
        co_await NextFrame();
        asset->Asset = assetBundle->Load(info.assetName, WantedType());
    } else if (info.assetType == AssetType::Sprite) {
        asset->AllAssets =
            assetBundle->LoadWithSubAssets(info.assetName, info.enabledLoadAsync ? WantedType() : IsA<Asset>);
    } else {
        asset->AllAssets = assetBundle->LoadAll(WantedType());
    }
    assetBundle->Unload();
    FinishWithWhatWasFound();
}

void TaskAssetLoader::OnUpdate() {
    if (!IsFinished() && std::exchange(m_ready, false)) StartTask(Run());
}

Task TaskAssetLoader::FetchFromStreamingAssets(std::string& bytes) {
    const HttpRequest request = HttpRequest::Get(AssetUtil::GetStreamingAssetsPath(assetInformation.assetPath));
    while (!request.IsDone()) co_await NextFrame();
    bytes = request.Body();
    if (request.Error().empty()) co_return;
    Log::Error("Failed to StreamingAssets Loading : {}", request.Error());
    Finish(AssetErrorCode::UNKNWON);
}

void TaskAssetLoader::RefuseLocation() {
    Log::Error("NOT SUPPORT LOCATION TO AssetBundle loading : {}", ToString(assetInformation.assetLocation));
    Finish(AssetErrorCode::NOT_SUPPORTED);
}

}  // namespace karst::resman::res::loader
