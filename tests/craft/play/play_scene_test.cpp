/*
 * Plays stored crafts through the physics scene, from the download to the return to the menu. A
 * craft is stored on the server, Enter() hands the slot over through the shared SceneVurizozData
 * and fades into the scene, and Solve() draws the line that clears it. A first clear is uploaded
 * with new thumbnails and reported in a message, after which the tests read the server's copy to
 * see what was kept. The failure cases leave the slot empty, script a bad answer or store a craft
 * that cannot be built.
 */
#include "app/event_system_monitor.h"
#include "app/fade_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "engine/render/texture.h"
#include "online/webapi/craft_endpoints.h"
#include "support/content.h"
#include "support/crafts.h"
#include "support/goals.h"
#include "support/online_test.h"

namespace {

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

constexpr int kSlot = 3;

class PlayScene : public OnlineTest {
protected:
    PlayScene() {
        InstallContent();
        Register();
    }

    void Store(std::shared_ptr<PartsStorageManager> craft) {
        const auto answer = Call<BrixWebApiUploadCraftData>([&](auto& request) {
            request.SlotNo = kSlot;
            request.CraftData = craft;
        });
        ASSERT_EQ(answer.GetLastErrorCode(), BrixWebApiErrorCode::OK);
    }
    std::shared_ptr<PartsStorageManager> Stored() {
        return Call<BrixWebApiDownloadOwnSlot>([](auto& request) { request.SlotNo = kSlot; }).CraftData;
    }

    /// As the main menu does.
    void Enter(bool isClearedBefore = false) {
        const auto slot = *SceneVurizozData::SlotData = std::make_shared<CraftSlotData>();
        *SceneVurizozData::SelectSaveSlotID = slot->SlotNo = kSlot;
        slot->ClearFlag = isClearedBefore;
        CraftStateManager::SetCraftStartMode(PLAY_MODE::LOAD_PHYSICS);
        // The scene works from what was set above, so the slot, its clear flag and the start mode
        // have to be in place before it loads.
        FadeManager::StartFadeOut([] { Scenes::Load("03_Physics"); });
    }
    void WaitForPlay() {
        // The mode alone is not enough: strokes and taps are sent next, so the event system has to
        // be active too.
        driver->RunUntil(
            [] { return CraftStateManager::PlayMode() == PLAY_MODE::PHYSICS && EventSystemMonitor::IsActive(); },
            "the play");
    }
    void WaitForMenu() {
        driver->RunUntil([] { return Scenes::Current() == "01_MainMenu"; }, "the menu");
        EXPECT_EQ(CraftStateManager::PlayMode(), PLAY_MODE::MENU);
    }
    void DismissToMenu(std::string_view message) {
        driver->Wait(Showing(message));
        Look("scene_message");
        driver->Tap(Showing("とじる"));
        WaitForMenu();
    }

    /// A ball on a ledge, which a falling line knocks down to the goal.
    static std::shared_ptr<PartsStorageManager> Puzzle() {
        return CraftOf(
            {PartOf("ledge", "1", {0, -0.2f}).Scale({2, 0.4f}).Fixed(), PartOf("ball", "2", {0.7f, 0.5f}).Target()},
            Goal().AsJson());
    }
    void Solve() {
        WaitForPlay();
        driver->Stroke({{0.1f, 2}, {0.4f, 2.5f}, {0.9f, 3.5f}});
        Look("scene_stroke");
        driver->RunUntil(IsPlayCleared, "the clear");
    }
};

TEST_F(PlayScene, AFirstClearIsStoredWithThumbnailsOfTheUntouchedCraft) {
    Store(Puzzle());
    Enter();
    WaitForPlay();
    // This line lies well away from the ball, so Retry has a drawing to remove without the craft
    // being solved first.
    driver->Stroke({{-4, 0}, {-3, 0}});
    driver->Tap("PushRetry");
    EXPECT_FALSE(Object::Find("DRAW_ROOT"));
    Solve();
    Frames(40);
    Look("scene_banner");
    DismissToMenu("クリア情報を更新しました");

    const auto stored = Stored();
    EXPECT_TRUE(stored->IsCleared());
    // Solving moved the ball, yet the stored parts equal those of a new Puzzle(): positions
    // reached in play are not written back.
    EXPECT_EQ(DeployParts::ToJsonArray(stored->PartsList()), DeployParts::ToJsonArray(Puzzle()->PartsList()));
    EXPECT_EQ((*SceneVurizozData::SlotData)->AppVersion, stored->Appversion());
    const auto slot = Call<BrixWebApiGetCraftList>().CraftSlotDataList.at(0);
    EXPECT_TRUE(slot->ClearFlag);

    const auto large = Call<BrixWebApiGetThumbnailLarge>([&](auto& request) { request.CraftID = slot->CraftID; });
    std::shared_ptr<Texture> picture;
    ASSERT_TRUE(large.Thumbnail->LoadCaptureImage(picture));
    ASSERT_EQ(picture->Size(), glm::ivec2(324, 256));
    // The picture's centre is (162, 128). The ball sample lies 18 and 13 pixels from it, about the
    // same proportion as the ball's start at 0.7 and 0.5; the other sample is far from both parts.
    const Pixel ball = picture->Read().At(180, 141), empty = picture->Read().At(60, 60);
    EXPECT_GT(ball.r, empty.r + 10) << "the ball is back on its ledge";
}

TEST_F(PlayScene, ARetryTappedAsTheBannerEndsDoesNotLoseTheClear) {
    Store(Puzzle());
    Enter();
    Solve();
    // The press begins before the banner ends and is released once the mode is CHANGE, so the tap
    // completes when the clear is already being dealt with.
    driver->Down(0, driver->Aim("PushRetry"));
    driver->RunUntil([] { return CraftStateManager::PlayMode() == PLAY_MODE::CHANGE; }, "the banner's end");
    driver->Up(0);
    DismissToMenu("クリア情報を更新しました");
    EXPECT_TRUE(Stored()->IsCleared());
}

TEST_F(PlayScene, ACraftThatClearsByItselfIsNotClearedAgainForItsThumbnails) {
    Store(CraftOf({PartOf("ball", "2", {0, -4.4f}).Target()}, Goal().AsJson()));
    Enter();
    driver->Wait(Showing("クリア情報を更新しました"));
    Frames(10);
    // Taking the thumbnails puts the ball back where it meets the goal at once, so a goal still
    // being watched would report a second clear here.
    EXPECT_FALSE(IsPlayCleared());
}

TEST_F(PlayScene, NoGoalIsMarkedUntilTheCraftHasArrived) {
    Store(Puzzle());
    Enter();
    driver->RunUntil([] { return Scenes::Current() == "03_Physics"; });
    Frames();
    EXPECT_THAT(Driver::FindAll("Marking"), testing::IsEmpty());
    WaitForPlay();
    EXPECT_THAT(Driver::FindAll("GoalBottom/Marking"), testing::SizeIs(1));
}

TEST_F(PlayScene, ALaterClearGoesBackWithoutAnUpload) {
    Store(Puzzle());
    Enter(true);
    Solve();
    WaitForMenu();
    // Enter(true) set the flag in the local slot alone, so a server copy that is still uncleared
    // shows that nothing was uploaded.
    EXPECT_FALSE(Stored()->IsCleared());
}

TEST_F(PlayScene, ThePlayerCanLeaveAtAnyTime) {
    Store(Puzzle());
    Enter();
    WaitForPlay();
    driver->Tap("PushExit");
    WaitForMenu();
}

TEST_F(PlayScene, AFailedDownloadIsReported) {
    Enter();
    DismissToMenu("クラフトデータの取得に失敗しました。");
}

TEST_F(PlayScene, AFailedUploadIsReported) {
    Store(Puzzle());
    Enter();
    Solve();
    // Scripted after the solve, so the download has already come from the real server and the
    // cut-off JSON answers the upload.
    UseFakeServer().Script({"{"});
    driver->Wait(Showing("クリア情報を更新に失敗しました。"));
    ExpectError("Unreadable answer of /craft/upload");
    UseRealServer();
    DismissToMenu("クリア情報を更新に失敗しました。");
}

TEST_F(PlayScene, ACraftThatCannotBeBuiltIsReportedAndLeftAsItIs) {
    // The winner meets the goal as soon as a play runs, so a copy still uncleared after 240 frames
    // shows that no play was won around the broken data.
    const PartOf winner = PartOf("ball", "2", {0, -4.4f}).Target();
    for (const auto& craft :
         {CraftOf({winner, PartOf("odd", "no such type")}, Goal().AsJson()),
          CraftOf({winner, PartOf("odd", "1").Set("parts_hit_action", {{"hit_action_use", 1}})}, Goal().AsJson()),
          CraftOf({winner}, {{"clear_type", "floor"}})}) {
        Store(craft);
        Enter();
        Frames(240);
        DismissToMenu("読み込みに失敗しました\n対象のパーツの情報が存在しません。");
        EXPECT_FALSE(Stored()->IsCleared());
        FadeManager::RemoveFade();
    }
}

}  // namespace
