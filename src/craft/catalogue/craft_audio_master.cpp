/*
 * Decodes the downloaded music catalogue: each entry of the tracks list becomes one
 * CraftAudioInformation, in payload order, with its clip kept as an asset record.
 */
#include "craft/catalogue/craft_audio_master.h"

#include "resman/asset_list_format.h"

namespace velmor::brix {
namespace {

using namespace karst::resman::res;

std::shared_ptr<Asset> DecodeCatalogue(const std::string& payload, AssetBundle&) {
    const auto master = std::make_shared<CraftAudioMaster>();
    for (const Fields& fields : Fields::Parse(payload).List("tracks")) {
        const auto& track = master->list.emplace_back(std::make_shared<CraftAudioInformation>());
        track->uuid = fields.Get<std::string>("uuid");
        track->label = fields.Get<std::string>("name");
        track->assetInformation = ReadRecord(fields.Get<Fields>("clip"));
    }
    return master;
}

// Constructed during static initialisation, which ties the decoder to its asset type; nothing else
// here refers to the decoder.
const RegisterAssetKind kCatalogue{ToString(AssetType::CraftAudioMaster), DecodeCatalogue};

}  // namespace
}  // namespace velmor::brix
