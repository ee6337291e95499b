#pragma once

#include <map>

#include "craft/catalogue/craft_audio_master.h"
#include "engine/io/json_fwd.h"
#include "resman/asset_lease.h"

namespace engine {
class AudioClip;
}

/// The craft's music: the catalogue of tracks, the chosen one, and the document's "bgm_info".
class CraftBGMManager final : public Component {
public:
    using Track = std::shared_ptr<velmor::brix::CraftAudioInformation>;
    using AssetLease = karst::resman::res::AssetLease;

    std::shared_ptr<karst::resman::res::AssetInformation> masterDataInformation;
    Track defaultBgm;
    /// Once this many tracks are loaded, only the newest is kept.
    size_t cacheCount = 1;
    bool isMute = false;
    /// The craft's track; the default one until another is chosen.
    std::string currentBGMUuid;
    /// The track that was loaded last, which may be only a preview.
    Track currentAudio;

    /// The scene's, or none.
    static Ref<CraftBGMManager> Instance() { return instance; }

    bool NowLoading() const { return *nowLoading > 0; }
    bool IsPlaying() const { return isPlaying; }
    bool IsMute() const { return isMute; }

    /// Plays a track once it is loaded, unless it is playing already. What cannot be loaded changes nothing.
    Task Play(std::string _uuid);
    void StartPlayDefault() { StartTask(Play(defaultBgm->uuid)); }
    void Stop();

    /// Empty until the catalogue has loaded.
    std::vector<Track> GetList() const;
    Track LoadAudioInformation(std::string_view _uuid) const;
    /// Empty when no track has that label.
    static std::string GetBGMIdFromLabel(std::string_view _label);

    static Json ToJSON();
    /// Chooses the track and plays it. Throws JsonError for a uuid that is not a text.
    static void ParseFromJSON(const Json& _json);

    void OnCreate() override;
    void OnStart() override { StartTask(Init()); }

private:
    Task Init();
    /// `_onLoad` gets null when there is no such track or it cannot be loaded.
    Task LoadAudio(std::string _uuid, std::function<void(std::shared_ptr<AudioClip>)> _onLoad);
    void AddAudioToCache(const std::string& _uuid, AssetLease _asset);

    static inline Ref<CraftBGMManager> instance;
    AssetLease masterDataAsset;
    std::shared_ptr<velmor::brix::CraftAudioMaster> masterData;
    /// The catalogue has loaded or failed to.
    bool isSettled = false;
    std::map<std::string, AssetLease> resourceCacheList;
    bool isPlaying = false;
    /// The number of tracks being loaded.
    std::shared_ptr<int> nowLoading = std::make_shared<int>();
};
