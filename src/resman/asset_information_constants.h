#pragma once

#include <string>

#include "resman/asset_information.h"

namespace karst::resman::constants {

/// Names in the project layout of asset tooling. The running game reads none of them.
struct AssetInformationConstants {
    static constexpr char ORBOASSETS_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets";
    static constexpr char ASSETINFO_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetInformations";
    static constexpr char PACKED_ASSETINFO_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/PackedAssetInformations";
    static constexpr char ASSETINFO_DL_DATA_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetInformations/External";
    static constexpr char ASSETINFO_LOCAL_DATA_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetInformations/Resources";
    static constexpr auto& ASSETINFO_PACKED_DATA_BASEDIR_IN_PROJECT = ASSETINFO_DL_DATA_BASEDIR_IN_PROJECT;
    static constexpr char ASSETFILE_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetFiles";
    static constexpr char ASSET_DL_DATA_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetFiles/External";
    static constexpr char ASSET_LOCAL_DATA_BASEDIR_IN_PROJECT[] = "Assets/OrboAssets/AssetFiles/Resources";
    static constexpr char ALL_ASSET_INFORMATION_NAME[] = "assetinformations";
    static constexpr char ALL_ASSET_INFORMATION_FILENAME[] = "Assets/OrboAssets/AssetFiles/assetinformations";
    static constexpr char DEFAULT_VERSION_DATEFORMAT[] = "yyyy-MMdd-HH:mm";

    /// The local time in that format.
    static std::string GenerateVersionFromCurrentDate();
    static std::string GetAssetInformationDirectory(res::AssetType type, res::AssetLocation location);
    static std::string GetAssetFileDirectory(res::AssetType type, res::AssetLocation location);
};

}  // namespace karst::resman::constants
