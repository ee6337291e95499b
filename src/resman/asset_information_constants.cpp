#include "resman/asset_information_constants.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "resman/asset_util.h"

namespace karst::resman::constants {

using res::AssetLocation;
using res::AssetType;
using util::AssetUtil;

std::string AssetInformationConstants::GenerateVersionFromCurrentDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Calendar());
    return fmt::format("{:%Y-%m%d-%H:%M}", fmt::localtime(now));
}

std::string AssetInformationConstants::GetAssetInformationDirectory(AssetType type, AssetLocation location) {
    const std::string base = location == AssetLocation::Local ? ASSETINFO_LOCAL_DATA_BASEDIR_IN_PROJECT
                                                              : ASSETINFO_DL_DATA_BASEDIR_IN_PROJECT;
    return base + '/' + AssetUtil::GetSubFolderName(type);
}

std::string AssetInformationConstants::GetAssetFileDirectory(AssetType type, AssetLocation location) {
    const std::string base =
        location == AssetLocation::Local ? ASSET_LOCAL_DATA_BASEDIR_IN_PROJECT : ASSET_DL_DATA_BASEDIR_IN_PROJECT;
    return base + '/' + AssetUtil::GetSubFolderName(type);
}

}  // namespace karst::resman::constants
