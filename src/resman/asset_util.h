#pragma once

#include <filesystem>
#include <string>

#include "resman/asset_information.h"

namespace karst::resman::util {

/// The names and places that follow from a record.
class AssetUtil {
public:
    static std::string GetSubFolderName(res::AssetType type) { return ToString(type); }
    static std::string GetSubFolderName(const res::AssetInformation& info) { return ToString(info.assetType); }
    /// Without the point; empty, with a warning, for a type that has none.
    static std::string GetAssetBundleFileExtension(res::AssetType type);
    static std::string ToAssetBundleName(const std::string& assetName, res::FileType fileType,
                                         res::AssetType assetType);
    static std::string ToAssetBundleName(const res::AssetInformation& info);
    /// Sets the record's path from its type and name.
    static void ConvertRelativePath(res::AssetInformation& inf);
    /// The record of the downloaded bundle that holds an asset.
    static std::shared_ptr<res::AssetInformation> BundleRecord(res::AssetType type, const std::string& assetName);
    /// The same for the asset list, the manifest or a catalogue, of which there is one, named after its type.
    static std::shared_ptr<res::AssetInformation> BundleRecord(res::AssetType type);
    static std::string ToLower(std::string text);

    /// Null for a type that yields no object.
    static engine::AssetFilter GetVantaObjectType(res::AssetType type);
    static engine::AssetFilter GetVantaObjectType(const res::AssetInformation& info);

    /// The download root.
    static std::filesystem::path GetDownloadedAssetPath();
    /// Throws std::runtime_error when the record's path does not name a file inside the root.
    static std::filesystem::path GetDownloadedAssetPath(const res::AssetInformation& info);
    /// Throws std::invalid_argument for a record of another location.
    static bool ExistDownloadedAsset(const res::AssetInformation& info);
    static std::string GetStreamingAssetsPath(const std::string& resourcePath);
    /// Deletes the download root; false, with a logged error, when it cannot.
    static bool DeleteDownloadedAssetDir();
};

}  // namespace karst::resman::util
