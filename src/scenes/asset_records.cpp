// The built-in records from which the game finds all downloaded content.

#include "craft/catalogue/craft_audio_master.h"
#include "engine/prelude.h"
#include "resman/asset_util.h"

namespace {

using karst::resman::res::AssetType;
using karst::resman::util::AssetUtil;

// The lambda holds its own copy of `type`, because the record is looked up only when the resource
// is built, after this function has returned.
RegisterResource RegisterRecord(AssetType type) {
    return {"AssetInformation/" + ToString(type), [type] { return AssetUtil::BundleRecord(type); }};
}

/// The first track of content/music.toml.
std::shared_ptr<Asset> MakeDefaultTrack() {
    const auto track = std::make_shared<velmor::brix::CraftAudioInformation>();
    track->uuid = "1";
    track->label = "ひらめきの小道";
    // Looks the record up by uuid, so the uuid must be set before this line.
    track->assetInformation = AssetUtil::BundleRecord(AssetType::Audio, track->uuid);
    return track;
}

const RegisterResource kAssetList = RegisterRecord(AssetType::AllAssetInformations);
const RegisterResource kManifest = RegisterRecord(AssetType::AssetBundleManifest);
const RegisterResource kPartsCatalogue = RegisterRecord(AssetType::CraftPartsMaster);
const RegisterResource kMusicCatalogue = RegisterRecord(AssetType::CraftAudioMaster);
// BuildMusic in field.cpp loads the default track by this exact path, and the music catalogue as
// "AssetInformation/CraftAudioMaster"; a path changed here must change there too.
const RegisterResource kDefaultTrack{"CraftAudio/Default", MakeDefaultTrack};

}  // namespace
