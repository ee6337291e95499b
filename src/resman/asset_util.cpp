#include "resman/asset_util.h"

#include "craft/catalogue/craft_audio_master.h"
#include "craft/catalogue/craft_parts_master.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "engine/io/bundle/bundle_manifest.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "resman/asset_list_format.h"

namespace karst::resman::util {

using namespace res;

namespace {

std::shared_ptr<Asset> DecodeAssetList(const std::string& payload, AssetBundle&) {
    const auto list = std::make_shared<AllAssetInformations>();
    list->assetInformations = ReadAssetList(Fields::Parse(payload));
    return list;
}

const RegisterAssetKind kAssetList{ToString(AssetType::AllAssetInformations), DecodeAssetList};

}  // namespace

AssetFilter AssetUtil::GetVantaObjectType(AssetType type) {
    static constexpr std::pair<AssetType, AssetFilter> kObjectTypes[] = {
        {AssetType::AllAssetInformations, IsA<AllAssetInformations>},
        {AssetType::PackedAsset, IsA<PackedAssetInformations>},
        {AssetType::AssetBundleManifest, IsA<BundleManifest>},
        {AssetType::AssetBundle, IsA<AssetBundle>},
        {AssetType::ScriptableObject, IsA<DataObject>},
        {AssetType::Binary, IsA<BytesAsset>},
        {AssetType::UI, IsA<ObjectTemplate>},
        {AssetType::Question, IsA<ObjectTemplate>},
        {AssetType::Audio, IsA<AudioClip>},
        {AssetType::Sprite, IsA<Sprite>},
        {AssetType::CraftPartsMaster, IsA<velmor::brix::CraftPartsMaster>},
        {AssetType::CraftParts, IsA<ObjectTemplate>},
        {AssetType::CraftAudioMaster, IsA<velmor::brix::CraftAudioMaster>},
    };
    for (const auto& [known, filter] : kObjectTypes)
        if (known == type) return filter;
    return nullptr;
}

AssetFilter AssetUtil::GetVantaObjectType(const AssetInformation& info) { return GetVantaObjectType(info.assetType); }

std::filesystem::path AssetUtil::GetDownloadedAssetPath() { return Paths::Data() / "files"; }

std::filesystem::path AssetUtil::GetDownloadedAssetPath(const AssetInformation& info) {
    const auto path = FileInside(GetDownloadedAssetPath(), info.assetPath);
    if (!path) throw std::runtime_error(info.assetPath + " is outside the download root");
    return *path;
}

bool AssetUtil::ExistDownloadedAsset(const AssetInformation& info) {
    if (info.assetLocation != AssetLocation::Downloaded)
        throw std::invalid_argument("info.assetLocation is invalid : " + ToString(info.assetLocation));
    const auto path = FileInside(GetDownloadedAssetPath(), info.assetPath);
    std::error_code countsAsMissing;
    return path && std::filesystem::is_regular_file(*path, countsAsMissing);
}

std::string AssetUtil::GetStreamingAssetsPath(const std::string& resourcePath) {
    return Http::PackageUrl(resourcePath);
}

bool AssetUtil::DeleteDownloadedAssetDir() {
    std::error_code error;
    std::filesystem::remove_all(GetDownloadedAssetPath(), error);
    if (error) Log::Error("rmdir Error: {}, {}", error.message(), GetDownloadedAssetPath().string());
    return !error;
}

}  // namespace karst::resman::util
