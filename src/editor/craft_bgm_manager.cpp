/*
 * Loads the catalogue of tracks at the start, then loads tracks on request, caches them and hands
 * them to SoundManager. Play waits for the catalogue, and LoadAudio gives it the clip from the
 * cache, loading it first if need be. The craft's chosen uuid is kept apart from the track loaded
 * last, so a preview does not alter what ToJSON writes.
 */
#include "editor/craft_bgm_manager.h"

#include "app/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scoped_count.h"
#include "engine/io/json_record.h"

void CraftBGMManager::OnCreate() {
    instance = this;
    currentAudio = defaultBgm;
    currentBGMUuid = defaultBgm->uuid;
}

Task CraftBGMManager::Init() {
    masterDataAsset = AssetLease(masterDataInformation);
    co_await masterDataAsset.Finish();
    masterData = masterDataAsset.As<velmor::brix::CraftAudioMaster>();
    // Set after a failed load too, or else each waiting Play would wait forever. The list is then
    // empty and no track is found.
    isSettled = true;
}

Task CraftBGMManager::Play(std::string _uuid) {
    if (isPlaying && currentAudio->uuid == _uuid) co_return;
    // Before this point the list is empty, and a valid uuid would look like an unknown one.
    co_await WaitUntil([this] { return isSettled; });
    co_await LoadAudio(std::move(_uuid), [this](std::shared_ptr<AudioClip> clip) {
        if (!clip) return;
        isPlaying = true;
        SoundManager::PlayBGM(std::move(clip));
    });
}

void CraftBGMManager::Stop() {
    isPlaying = false;
    SoundManager::StopBGM();
}

Task CraftBGMManager::LoadAudio(std::string _uuid, std::function<void(std::shared_ptr<AudioClip>)> _onLoad) {
    const Track track = LoadAudioInformation(_uuid);
    if (track && !resourceCacheList.contains(_uuid)) {
        // The task may belong to a dialog, and so outlive this manager when the scene ends.
        const auto loading = nowLoading;
        const ScopedCount counted(*loading);
        AssetLease asset(track->assetInformation);
        co_await asset.Finish();
        if (asset.As<AudioClip>()) AddAudioToCache(_uuid, std::move(asset));
    }

    // Looked up again because the load may have failed. In that case currentAudio keeps the
    // earlier track.
    const auto cached = resourceCacheList.find(_uuid);
    if (cached == resourceCacheList.end()) co_return _onLoad(nullptr);
    currentAudio = track;
    _onLoad(cached->second.As<AudioClip>());
}

void CraftBGMManager::AddAudioToCache(const std::string& _uuid, AssetLease _asset) {
    // With a cacheCount of 3, the third track finds two stored, 2 + 1 reaches 3, and the list is
    // cleared before it goes in.
    if (resourceCacheList.size() + 1 >= cacheCount) resourceCacheList.clear();
    resourceCacheList.insert_or_assign(_uuid, std::move(_asset));
}

std::vector<CraftBGMManager::Track> CraftBGMManager::GetList() const {
    return masterData ? masterData->list : std::vector<Track>();
}

CraftBGMManager::Track CraftBGMManager::LoadAudioInformation(std::string_view _uuid) const {
    for (const Track& track : GetList())
        if (track->uuid == _uuid) return track;
    return nullptr;
}

std::string CraftBGMManager::GetBGMIdFromLabel(std::string_view _label) {
    if (instance)
        for (const Track& track : instance->GetList())
            if (track->label == _label) return track->uuid;
    return {};
}

Json CraftBGMManager::ToJSON() { return instance ? Json{{"uuid", instance->currentBGMUuid}} : Json(); }

void CraftBGMManager::ParseFromJSON(const Json& _json) {
    if (!instance) return;
    std::string uuid;
    JsonKeys::Reader(_json).Read("uuid", uuid);
    // Stored before playing, so ToJSON gives the choice back even if the track cannot be loaded.
    instance->currentBGMUuid = uuid;
    instance->StartTask(instance->Play(uuid));
}
