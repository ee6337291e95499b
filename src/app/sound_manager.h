#pragma once

#include "engine/audio/audio_source.h"
#include "engine/input/pointer_handler.h"
#include "engine/prelude.h"

/// The music and the sound effects, one of each at a time. The first instance lives for the whole run; without one
/// nothing happens.
class SoundManager : public Component {
public:
    static constexpr int kButtonSE = 0, kClearSE = 1;
    static constexpr int kMenuBGM = 0;

    Ref<AudioSource> m_BgmSource, m_SeSource;
    std::vector<std::shared_ptr<AudioClip>> m_BgmList, m_SeList;

    /// An index outside the list plays nothing. Music that is already playing goes on.
    static void PlaySE(int _index);
    static void PlayBGM(int _index);
    /// These start the clip afresh, even when its channel is switched off.
    static void PlaySE(std::shared_ptr<AudioClip> audioClip);
    static void PlayBGM(std::shared_ptr<AudioClip> audioClip);
    static void StopBGM();

    /// From 0 to 1. A channel that is switched off reads 0 and cannot be changed.
    static float GetBGMVolume();
    static float GetSEVolume();
    static void ChangeBGMVolume(float _value);
    static void ChangeSEVolume(float _value);
    static void SaveVolume();
    static void LoadVolume();

    void OnCreate() override;
    void OnStart() override;

private:
    static bool UsesBGM() { return m_Instance && m_Instance->m_IsUseBGM; }
    static bool UsesSE() { return m_Instance && m_Instance->m_IsUseSE; }

    static inline Ref<SoundManager> m_Instance;
    bool m_IsUseBGM = true, m_IsUseSE = true;
};

/// Sits on the slider of the effects' volume and lets the player hear the new level.
class SeVolumeCheck : public Component, public PointerHandler {
public:
    void OnPointerUp(const PointerEvent& event) override {
        if (!event.cancelled) SoundManager::PlaySE(SoundManager::kButtonSE);
    }
    bool TakesDrag(const PointerEvent&) const override { return false; }
};
