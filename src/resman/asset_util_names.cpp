// The half of AssetUtil that needs no running game, and that brix-content shares.

#include <utility>

#include "engine/core/log.h"
#include "resman/asset_util.h"

namespace karst::resman::util {

using namespace res;

std::string AssetUtil::GetAssetBundleFileExtension(AssetType type) {
    static constexpr std::pair<AssetType, const char*> kExtensions[] = {
        {AssetType::AllAssetInformations, "infos"},
        {AssetType::PackedAsset, "pak"},
        {AssetType::AssetBundleManifest, "abmanifest"},
        {AssetType::ScriptableObject, "sobj"},
        {AssetType::Binary, "bin"},
        {AssetType::UI, "uiobj"},
        {AssetType::Question, "q"},
        {AssetType::Audio, "aud"},
        {AssetType::Sprite, "spr"},
        {AssetType::StageComposition, "stagecomposition"},
        {AssetType::CraftPartsMaster, "cp"},
        {AssetType::CraftParts, "parts"},
        {AssetType::CraftAudioMaster, "ca"},
    };
    for (const auto& [known, extension] : kExtensions)
        if (known == type) return extension;
    engine::Log::Warning("Unknown Type: {}", ToString(type));
    return "";
}

std::string AssetUtil::ToAssetBundleName(const std::string& assetName, FileType fileType, AssetType assetType) {
    return ToLower(assetName) + (fileType == FileType::AssetBundle ? '.' + GetAssetBundleFileExtension(assetType) : "");
}

std::string AssetUtil::ToAssetBundleName(const AssetInformation& info) {
    return ToAssetBundleName(info.assetName, info.fileType, info.assetType);
}

void AssetUtil::ConvertRelativePath(AssetInformation& inf) {
    if (inf.assetLocation == AssetLocation::Local)
        inf.assetPath = GetSubFolderName(inf) + '/' + inf.assetName;
    else if (inf.fileType == FileType::AssetBundle)
        inf.assetPath = ToLower(GetSubFolderName(inf)) + '/' + ToAssetBundleName(inf);
}

std::shared_ptr<AssetInformation> AssetUtil::BundleRecord(AssetType type, const std::string& assetName) {
    const auto record = std::make_shared<AssetInformation>();
    record->assetLocation = AssetLocation::Downloaded;
    record->assetType = type;
    record->assetName = assetName;
    ConvertRelativePath(*record);
    return record;
}

std::shared_ptr<AssetInformation> AssetUtil::BundleRecord(AssetType type) { return BundleRecord(type, ToString(type)); }

std::string AssetUtil::ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return text;
}

}  // namespace karst::resman::util
