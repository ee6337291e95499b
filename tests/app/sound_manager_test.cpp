/*
 * Checks music, effects and volumes of the one SoundManager, which lives on across scenes.
 * Restarting the engine shows which settings were really stored.
 */
#include "app/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/preferences.h"
#include "support/stage_test.h"

namespace {

const RegisterScene kNextScene{"SoundTestScene", [] { theme::SetUpStage(); }};

class SoundManagerTest : public StageTest {
protected:
    static SoundManager& Manager() { return *Object::FindComponent<SoundManager>(); }
    // The restart takes the scene with it, so the stage has to be built again.
    void StartAgain() {
        Restart();
        stage = theme::SetUpStage();
        Frames();
    }
};

TEST_F(SoundManagerTest, MusicByIndexGoesOnWhileAClipStartsAfresh) {
    const auto clip = Manager().m_BgmList[0] = Manager().m_SeList[SoundManager::kClearSE];
    // Two such stretches make 1.2 lengths of the clip. Music that went on has ended by then, while
    // music started afresh is only at 0.6; looping is off so that it can end.
    const int moreThanHalf = static_cast<int>(clip->Length() * 60 * 0.6);
    Manager().m_BgmSource->loop = false;
    for (const bool byIndex : {true, false}) {
        SoundManager::PlayBGM(0);
        Frames(moreThanHalf);
        byIndex ? SoundManager::PlayBGM(0) : SoundManager::PlayBGM(clip);
        Frames(moreThanHalf);
        EXPECT_EQ(Manager().m_BgmSource->IsPlaying(), !byIndex);
    }
}

TEST_F(SoundManagerTest, AnIndexOutsideTheListPlaysNothing) {
    for (const int index : {-1, 2}) {
        SoundManager::PlaySE(index);
        SoundManager::PlayBGM(index);
    }
    EXPECT_FALSE(Manager().m_SeSource->IsPlaying() || Manager().m_BgmSource->IsPlaying());
}

TEST_F(SoundManagerTest, VolumesOutliveScenesButOnlySavedOnesTheRun) {
    SoundManager::ChangeBGMVolume(0.25f);
    SoundManager::SaveVolume();
    // Comes after the save, so it lasts through the scene change but not the restart.
    SoundManager::ChangeSEVolume(0.5f);
    SoundManager::PlayBGM(SoundManager::kMenuBGM);
    Scenes::Load("SoundTestScene");
    Frames();
    const auto copy = Make<SoundManager>();
    Frames();
    // A second manager removes itself, and the first keeps playing.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Manager().m_BgmSource->IsPlaying());
    EXPECT_EQ(SoundManager::GetSEVolume(), 0.5f);

    StartAgain();
    EXPECT_EQ(SoundManager::GetBGMVolume(), 0.25f);
    EXPECT_EQ(SoundManager::GetSEVolume(), 1);
}

TEST_F(SoundManagerTest, OnlyTheWordFalseSwitchesAChannelOff) {
    // Case and surrounding space do not matter, but 0 is not the word and leaves the effects on.
    Preferences::SetString("IsBGM", " FALSE");
    Preferences::SetString("IsSE", "0");
    Preferences::Save();
    StartAgain();
    SoundManager::PlayBGM(0);
    SoundManager::ChangeBGMVolume(0.5f);
    EXPECT_FALSE(Manager().m_BgmSource->IsPlaying());
    EXPECT_EQ(Manager().m_BgmSource->Volume(), 1);
    EXPECT_EQ(SoundManager::GetBGMVolume(), 0);
    // The switch stops music chosen by index, not a clip passed directly.
    SoundManager::PlayBGM(Manager().m_BgmList[0]);
    EXPECT_TRUE(Manager().m_BgmSource->IsPlaying());

    stage.root.Slider({}, {}).Add<SeVolumeCheck>();
    // Moving the slider plays an effect, so the player hears the new volume.
    driver->Slide("Slider", 0.5f);
    EXPECT_TRUE(Manager().m_SeSource->IsPlaying());
}

}  // namespace
