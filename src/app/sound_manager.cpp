/*
 * Plays music and effects through one AudioSource each, owned by a single kept instance. Calls by
 * index check the channel's switch and the clip list, then pass the clip to the overload that
 * checks neither. OnStart reads the switches and volumes from Preferences; a change of volume acts
 * on its source at once but is stored only by SaveVolume.
 */
#include "app/sound_manager.h"

#include <algorithm>

#include "engine/io/preferences.h"

namespace {

constexpr char kBgmVolumeKey[] = "BGM_Volume";
constexpr char kSeVolumeKey[] = "SE_Volume";

/// Anything but the word "false" is on.
bool ReadSwitch(const char* key) {
    std::string word = Preferences::GetString(key, "True");
    std::erase_if(word, [](unsigned char c) { return std::isspace(c); });
    // Spaces and case do not count: " False " is trimmed and lowered to "false" and reads as off,
    // whereas "0" reads as on.
    return !std::ranges::equal(word, std::string_view("false"), {}, [](unsigned char c) { return std::tolower(c); });
}

std::shared_ptr<AudioClip> ClipAt(const std::vector<std::shared_ptr<AudioClip>>& clips, int index) {
    // With two clips, 0 and 1 are found, while -1 and 2 give null, which the callers take as
    // nothing to play.
    return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
}

void Play(AudioSource& source, std::shared_ptr<AudioClip> clip) {
    source.clip = std::move(clip);
    source.Play();
}

}  // namespace

void SoundManager::PlaySE(int _index) {
    if (!UsesSE()) return;
    if (const auto clip = ClipAt(m_Instance->m_SeList, _index)) PlaySE(clip);
}

void SoundManager::PlayBGM(int _index) {
    if (!UsesBGM()) return;
    const auto clip = ClipAt(m_Instance->m_BgmList, _index);
    const AudioSource& source = *m_Instance->m_BgmSource;
    // Equal clips alone would not be enough to skip the call, because the source may hold this
    // clip and yet be stopped.
    if (clip && !(source.IsPlaying() && source.clip == clip)) PlayBGM(clip);
}

void SoundManager::PlaySE(std::shared_ptr<AudioClip> audioClip) {
    if (m_Instance) Play(*m_Instance->m_SeSource, std::move(audioClip));
}

void SoundManager::PlayBGM(std::shared_ptr<AudioClip> audioClip) {
    if (m_Instance) Play(*m_Instance->m_BgmSource, std::move(audioClip));
}

void SoundManager::StopBGM() {
    if (m_Instance) m_Instance->m_BgmSource->Stop();
}

float SoundManager::GetBGMVolume() { return UsesBGM() ? m_Instance->m_BgmSource->Volume() : 0; }

float SoundManager::GetSEVolume() { return UsesSE() ? m_Instance->m_SeSource->Volume() : 0; }

void SoundManager::ChangeBGMVolume(float _value) {
    if (UsesBGM()) m_Instance->m_BgmSource->SetVolume(_value);
}

void SoundManager::ChangeSEVolume(float _value) {
    if (UsesSE()) m_Instance->m_SeSource->SetVolume(_value);
}

void SoundManager::SaveVolume() {
    if (!m_Instance) return;
    // Reads the sources directly: GetBGMVolume gives 0 for a channel that is switched off, and
    // saving that would overwrite its level.
    Preferences::SetFloat(kBgmVolumeKey, m_Instance->m_BgmSource->Volume());
    Preferences::SetFloat(kSeVolumeKey, m_Instance->m_SeSource->Volume());
    Preferences::Save();
}

void SoundManager::LoadVolume() {
    if (!m_Instance) return;
    // Bypasses ChangeBGMVolume so that a channel that is switched off gets its level too. A volume
    // that was never stored becomes 1.
    m_Instance->m_BgmSource->SetVolume(Preferences::GetFloat(kBgmVolumeKey, 1));
    m_Instance->m_SeSource->SetVolume(Preferences::GetFloat(kSeVolumeKey, 1));
}

void SoundManager::OnCreate() {
    // A later copy removes only itself and leaves m_Instance pointing at the first.
    if (m_Instance) return Destroy(object());
    m_Instance = this;
    object()->KeepAcrossScenes();
}

void SoundManager::OnStart() {
    // A copy on its way out must not undo volumes that are not saved yet.
    if (m_Instance.get() != this) return;
    m_IsUseBGM = ReadSwitch("IsBGM");
    m_IsUseSE = ReadSwitch("IsSE");
    LoadVolume();
}
