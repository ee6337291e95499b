#include "resman/asset_information.h"

#include <initializer_list>

namespace karst::resman::res {
namespace {

template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names, size_t firstValue = 0) {
    const size_t index = static_cast<size_t>(value) - firstValue;
    return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string ToString(AssetLocation location) { return NameOf(location, {"Local", "Downloaded", "StreamingAssets"}); }

std::string ToString(AssetErrorCode code) {
    return NameOf(code, {"NONE", "UNKNWON", "NOT_FOUND", "NOT_SUPPORTED", "BROKEN"});
}

std::string ToString(AssetType type) {
    return NameOf(
        type,
        {"AllAssetInformations", "PackedAsset", "AssetBundleManifest", "AssetBundle", "ScriptableObject", "Binary",
         "UI", "Question", "Audio", "Sprite", "StageComposition", "CraftPartsMaster", "CraftParts", "CraftAudioMaster"},
        1);
}

void AssetInformation::SetValue(FileType fileType, AssetLocation assetLocation, AssetType assetType,
                                std::string assetPath, std::string assetName, uint32_t crc, std::string version,
                                bool asArrayAssets, bool enabledLoadAsync) {
    this->fileType = fileType;
    this->assetLocation = assetLocation;
    this->assetType = assetType;
    this->assetPath = std::move(assetPath);
    this->assetName = std::move(assetName);
    this->crc32 = crc;
    this->version = std::move(version);
    this->asArrayAssets = asArrayAssets;
    this->enabledLoadAsync = enabledLoadAsync;
}

void AssetInformation::Copy(const AssetInformation& src, AssetInformation& dest) {
    dest.SetValue(src.fileType, src.assetLocation, src.assetType, src.assetPath, src.assetName, src.crc32, src.version,
                  src.asArrayAssets, src.enabledLoadAsync);
}

}  // namespace karst::resman::res
