#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "resman/asset_information.h"

namespace velmor::brix {

/// A track that a craft can use.
struct CraftAudioInformation : DataObject {
    /// Stored crafts name the track by this.
    std::string uuid;
    std::string label;
    /// An AudioClip.
    std::shared_ptr<karst::resman::res::AssetInformation> assetInformation;
};

/// The music catalogue, which is downloaded. Read-only.
struct CraftAudioMaster : DataObject {
    std::vector<std::shared_ptr<CraftAudioInformation>> list;
};

}  // namespace velmor::brix
