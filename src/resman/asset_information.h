#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/bundle/asset_bundle.h"

namespace karst::resman::res {

enum class AssetLocation { Local, Downloaded, StreamingAssets };

enum class FileType { AssetBundle, Asset, PackedAssetBundle, Binary };

enum class AssetErrorCode { NONE, UNKNWON, NOT_FOUND, NOT_SUPPORTED, BROKEN };

enum class AssetType {
    AllAssetInformations = 1,
    PackedAsset,
    AssetBundleManifest,
    AssetBundle,
    ScriptableObject,
    Binary,
    UI,
    Question,
    Audio,
    Sprite,
    StageComposition,
    CraftPartsMaster,
    CraftParts,
    CraftAudioMaster,
};

/// The enumerator's name, or the number of a value that has none.
std::string ToString(AssetLocation location);
std::string ToString(AssetErrorCode code);
std::string ToString(AssetType type);

struct AssetInformation;
using AssetList = std::vector<std::shared_ptr<AssetInformation>>;

/// Where a resource lives, what it yields and, for a download, how to tell that the file on the device is current.
struct AssetInformation : engine::DataObject {
    /// The archive in which the file is downloaded, if any.
    std::shared_ptr<AssetInformation> parent;
    std::string version;
    FileType fileType = FileType::AssetBundle;
    /// The asset's name inside its bundle.
    std::string assetName;
    /// Relative to the location.
    std::string assetPath;
    AssetLocation assetLocation = AssetLocation::Local;
    AssetType assetType{};
    uint32_t crc32 = 0;
    int64_t assetFileSizeiOS = 0;
    int64_t assetFileSizeAndroid = 0;
    /// Load every sub-asset, or every asset of the type, instead of one.
    bool asArrayAssets = false;
    bool enabledLoadAsync = true;

    /// It is an archive of other records' files.
    virtual bool HaveChildrenSupported() const { return false; }
    int64_t assetFileSize() const { return assetFileSizeAndroid; }

    /// These three leave the parent and the sizes as they are.
    void SetValue(FileType fileType, AssetLocation assetLocation, AssetType assetType, std::string assetPath,
                  std::string assetName, uint32_t crc, std::string version, bool asArrayAssets, bool enabledLoadAsync);
    static void Copy(const AssetInformation& src, AssetInformation& dest);
    void CopyTo(AssetInformation& dest) const { Copy(*this, dest); }
};

/// A packed archive. Records own their parent, so the members listed here are copies without one.
struct PackedAssetInformations : AssetInformation {
    AssetList assetList;

    bool HaveChildrenSupported() const override { return true; }
};

/// Every record that the content server offers.
struct AllAssetInformations : engine::DataObject {
    AssetList assetInformations;
};

}  // namespace karst::resman::res
