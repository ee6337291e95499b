/*
 * Checks the craft editor around its panels: the button bar, the zoom mode, the thumbnails, the
 * hints of the modes and the craft's music. Tests act through the driver or by setting the play
 * mode, then read the camera, the captured pixels or the managers' state. Positions in a craft are
 * in world units and touches in pixels, with PixelOf leading from one to the other.
 */
#include "app/event_system_monitor.h"
#include "editor/capture_manager.h"
#include "editor/craft_bgm_manager.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "support/craft_test.h"

namespace {

using namespace velmor::physics::craft;

class CraftScreensTest : public CraftTest {
protected:
    static Vec2 View() { return Camera::Main()->object()->Position(); }
    void OpenZoom() {
        driver->Tap("PushButtonZoomMode");
        WaitFor(PLAY_MODE::ZOOM);
    }
};

TEST_F(CraftScreensTest, TheBarOffersWhatTheSelectionAllows) {
    // The group tied holds one end of the cord whose other end, b, lies outside it; c and d form a
    // cord with both ends free.
    Open(CraftOf({PartOf("plain", "1", {-4, 3}), PartOf("tied", "1", {0, 3}).Members({PartOf::CordEnd("a", "b", true)}),
                  PartOf::CordEnd("b", "a", false, {4, 3}), PartOf::CordEnd("c", "d", true, {-4, -3}),
                  PartOf::CordEnd("d", "c", false, {4, -3})}));
    // Gives one letter for each enabled button, always in the order T, C, D, so a whole bar
    // compares as one string.
    const auto offered = [] {
        std::string letters;
        for (const auto& [letter, button] :
             {std::pair{'T', "PushButtonTempPhysics"}, {'C', "PushButtonDuplicate"}, {'D', "PushButtonPartsDelete"}})
            if (Object::Find(button)->Get<ui::Button>()->Enabled()) letters += letter;
        return letters;
    };
    EXPECT_EQ(offered(), "");
    // A free cord can be copied but not tried out. An end whose partner sits in a group can only
    // be deleted, and the group holding that partner cannot be copied.
    for (const auto& [name, expected] : {std::pair{"plain", "TCD"}, {"c", "CD"}, {"b", "D"}, {"tied", "TD"}}) {
        PartsManager::SelectParts(Part(name).As<CraftParts>());
        EXPECT_EQ(offered(), expected) << name;
    }
}

TEST_F(CraftScreensTest, WhileThePartsAreRebuiltNoScreenShowsAndInputStaysOff) {
    const Ref<Object> bar = Object::Find("CraftModeUIManager");
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
    // Waits long enough to show that the bar does not come back by itself.
    Frames(60);
    EXPECT_FALSE(bar->IsActive());
    EXPECT_FALSE(EventSystemMonitor::IsActive());
    // A dialog that locks and unlocks meanwhile does not let input in either.
    EventSystemMonitor::SetActive(false);
    EventSystemMonitor::SetActive(true);
    EXPECT_FALSE(EventSystemMonitor::IsActive());

    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
    // No frame passes in between: leaving the rebuild must bring back input and bar at once.
    EXPECT_TRUE(EventSystemMonitor::IsActive());
    EXPECT_TRUE(bar->IsActive());
}

TEST_F(CraftScreensTest, TheViewIsPannedWithinItsLimitsAndOutlastsAPlay) {
    Open(CraftOf({PartOf("ball", "2", {2, 1}), PartOf("far", "1", {-10, 8}).Fixed()}));
    OpenZoom();
    // Pulls the view to the right by dragging 216 pixels to the left in three steps.
    driver->Drag({700, 400}, {700 - 72 * 3, 400}, 3);
    EXPECT_NEAR(View().x, 2, 0.01f);
    driver->Slide("m_Slider", 14);
    // The slider alone moves the view back from 2 to about 1.275, as zooming out leaves less room
    // to pan.
    EXPECT_NEAR(View().x, 1.275f, 0.05f);
    EXPECT_FALSE(Object::Find("Medium"));
    Look("zoom");

    const Vec2 view = View();
    driver->Tap("PushBottonZoomModeEnd");
    Play();
    // A play uses its own view, centred and at size 5, whatever the editor had; the editor's view
    // and size must return afterwards.
    EXPECT_EQ(View(), Vec2(0, 0));
    EXPECT_EQ(Camera::Main()->size, 5);
    BackToEditor();
    EXPECT_EQ(View(), view);
    EXPECT_NEAR(Camera::Main()->size, 14, 0.05f);
}

TEST_F(CraftScreensTest, APinchZoomsInOnWhatLayBetweenTheFingers) {
    OpenZoom();
    const Vec2 middle = PixelOf({2, 1});
    // The fingers start 60 and 50 pixels from the middle and are evened out by the first move, so
    // that the point between them is the world point (2, 1).
    driver->Down(0, middle - Vec2(60, 0));
    driver->Down(1, middle + Vec2(50, 0));
    driver->Move(1, middle + Vec2(60, 0));
    driver->Move(1, middle + Vec2(260, 0));
    EXPECT_NEAR(Camera::Main()->size, 4, 0.01f);
    // Only one finger moved outward, yet the view must end up centred on the point that lay
    // between them at the start.
    EXPECT_LT(glm::distance(View(), Vec2(2, 1)), 0.01f);
    // Spreads the fingers by another 640 pixels, far enough to run into the smallest size, which
    // is exactly 2.
    driver->Move(0, middle - Vec2(700, 0));
    EXPECT_EQ(Camera::Main()->size, 2);

    driver->Up(0);
    driver->Up(1);
    driver->Tap("PushButtonZoomReset");
    EXPECT_EQ(View(), Vec2(0, 0));
    EXPECT_EQ(Camera::Main()->size, 5);
}

TEST_F(CraftScreensTest, AThumbnailShowsThePartsAndNothingOfTheEditor) {
    CaptureManager::Image empty, withPart;
    ASSERT_TRUE(CaptureManager::GetCaptureLarge(empty));
    // The empty craft's picture serves as the background for the comparisons below.
    const Bitmap background = empty->Read();
    // Follows the middle row across 200 pixels; a grid line crossing it would differ from the
    // sample taken at (150, 140).
    for (int x = 60; x < 260; ++x) ASSERT_EQ(background.At(x, 128), background.At(150, 140)) << "grid at " << x;

    Open(CraftOf({PartOf("ball", "2").Scale({4, 4}).Target()}));
    // Tapping the ball selects it, so the editor has a frame to draw that the thumbnail must leave
    // out.
    driver->TapAt(PixelOf({0, 0}));
    ASSERT_TRUE(CaptureManager::GetCaptureLarge(withPart));
    const Bitmap picture = withPart->Read();
    EXPECT_EQ(withPart->Size(), glm::ivec2(324, 256));
    EXPECT_GT(picture.At(162, 128).r, background.At(162, 128).r);
    // The frame's corner would lie here, outside the disc.
    for (int x = 162 + 45; x < 162 + 58; ++x) EXPECT_EQ(picture.At(x, 128 + 45), background.At(x, 128 + 45)) << x;
}

TEST_F(CraftScreensTest, AModesHintLeavesTheTopGoalsNameInSight) {
    AddFromList("1");
    const Ref<TextRenderer> name = Object::Find("Marking")->GetInChildren<TextRenderer>();
    ASSERT_EQ(name->text, "ゴール");
    const Rect world = name->Bounds();
    // Begins as a single point and grows to the opposite corner, so the rectangle is right
    // whichever way the pixel axes run against the world's.
    const Rect named = Rect{PixelOf(world.min), PixelOf(world.min)}.Including(PixelOf(world.max));
    const struct {
        const char *open, *close;
        PLAY_MODE mode;
    } modes[] = {{"PushButtonZoomMode", "PushBottonZoomModeEnd", PLAY_MODE::ZOOM},
                 {"PushButtonHistory", "PushBottonExit", PLAY_MODE::HISTORY}};
    for (const auto& [open, close, mode] : modes) {
        driver->Tap(open);
        WaitFor(mode);
        // The name's rectangle was measured once before the loop, which holds as long as opening a
        // mode does not move the view.
        EXPECT_FALSE(Object::Find("Hint")->Get<ui::Area>()->ScreenRect().Overlaps(named)) << open;
        driver->Tap(close);
        WaitFor(PLAY_MODE::CRAFT);
    }
}

TEST_F(CraftScreensTest, ACraftKeepsItsTrackAndAnAbandonedLoadIsGivenBack) {
    const Ref<CraftBGMManager> music = CraftBGMManager::Instance();
    // The default track must be playing first, or the load started below would mix with its own.
    driver->RunUntil([&] { return music->IsPlaying(); });
    EXPECT_EQ(Saved()["bgm_info"]["uuid"], music->defaultBgm->uuid);

    const std::string other = music->GetList().back()->uuid;
    const TaskHandle preview = music->StartTask(music->Play(other));
    EXPECT_TRUE(music->NowLoading());
    // Stopping the task while it loads must also clear the loading state, or the manager would go
    // on reporting a load that nobody finishes.
    preview.Stop();
    EXPECT_FALSE(music->NowLoading());

    CraftBGMManager::ParseFromJSON({{"uuid", other}});
    driver->RunUntil([&] { return music->currentAudio->uuid == other; });
    // An unknown uuid must not interrupt the music: the track from before is still current 20
    // frames later.
    CraftBGMManager::ParseFromJSON({{"uuid", "no such track"}});
    Frames(20);
    EXPECT_EQ(music->currentAudio->uuid, other);
}

}  // namespace
