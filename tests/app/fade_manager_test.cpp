/*
 * Checks the fade between scenes by the colour in the middle of the screen and by the input lock.
 * A fade-out runs its action and leaves a cover that survives the scene change until a fade-in
 * removes it.
 */
#include "app/fade_manager.h"

#include "app/event_system_monitor.h"
#include "engine/render/graphics.h"
#include "support/stage_test.h"

namespace {

// Plain white, so the middle pixel tells whether the cover is still there.
const RegisterScene kWhiteScene{"FadeTestScene",
                                [] { theme::SetUpStage().root.Child("White").Fill().Add<ui::Image>(); }};

class FadeManagerTest : public StageTest {
protected:
    FadeManagerTest() : StageTest({480, 320}) {}

    static Pixel Middle() { return Graphics::Screenshot().At(240, 160); }
};

TEST_F(FadeManagerTest, CoversTheNewSceneUntilThatFadesIn) {
    EventSystemMonitor::SetActive(false);
    EXPECT_TRUE(FadeManager::StartFadeOut([] { Scenes::Load("FadeTestScene"); }));
    // Refused while a fade runs, and its action must not run later either.
    EXPECT_FALSE(FadeManager::StartFadeOut([] { ADD_FAILURE(); }));
    driver->Wait("White");
    Frames(30);
    EXPECT_EQ(Middle(), ToPixel(theme::kNight));

    bool unlockedAtEnd = false;
    FadeManager::StartFadeIn([&] { unlockedAtEnd = EventSystemMonitor::IsActive(); });
    EXPECT_FALSE(EventSystemMonitor::IsActive());
    driver->Wait("White");
    EXPECT_TRUE(unlockedAtEnd);
    EXPECT_EQ(Middle(), ToPixel(theme::kWhite));
    EXPECT_TRUE(FadeManager::StartFadeOut({}));
}

TEST_F(FadeManagerTest, TouchesTheLockOnlyWhileAFaderExists) {
    FadeManager::StartFadeIn([] { ADD_FAILURE(); });
    EXPECT_TRUE(EventSystemMonitor::IsActive());
    EventSystemMonitor::SetActive(false);
    // Locked twice, yet one removal of a real fader unlocks below: the lock is a switch, not a
    // count.
    EventSystemMonitor::SetActive(false);
    FadeManager::RemoveFade();
    EXPECT_FALSE(EventSystemMonitor::IsActive());

    FadeManager::StartFadeOut([] { ADD_FAILURE(); });
    FadeManager::RemoveFade();
    EXPECT_TRUE(EventSystemMonitor::IsActive());
    // Time in which the removed fade would have run its action.
    Frames(30);
}

}  // namespace
