#pragma once

#include "engine/io/bundle/fields.h"
#include "resman/asset_information.h"

// How bundles store records, as JSON.

namespace karst::resman::res {

/// Without its parent.
engine::Json WriteRecord(const AssetInformation& record);
std::shared_ptr<AssetInformation> ReadRecord(const engine::Fields& fields);

/// A record names its parent by path, and the parent must come before it.
engine::Json WriteAssetList(const AssetList& records);
AssetList ReadAssetList(const engine::Fields& fields);

}  // namespace karst::resman::res
