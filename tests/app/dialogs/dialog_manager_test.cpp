/*
 * Plays dialogs through DialogManager as a user would and checks which one shows, when input is
 * locked and what becomes of a held parent. A request does not open its dialog at once when
 * another has to close first, so the tests wait for texts or run frames. The template of the conf
 * dialog is replaced by Parent, whose hooks append to one shared string; comparing that string
 * checks both the order of the hooks and that none ran twice. Most tests finish with ExpectIdle.
 */
#include "app/dialogs/dialog_manager.h"

#include "app/dialogs/busy_indicators.h"
#include "app/event_system_monitor.h"
#include "craft/resource_paths.h"
#include "resman/resource_downloader.h"
#include "scenes/theme/theme.h"
#include "support/stage_test.h"

namespace {

using velmor::physics::craft::define::DialogPrefabPath;

// Tests compare the string as a whole, so it has to be empty when they begin.
Global<std::string> g_hooks;

/// Stands in for the slot menu, and notes its hooks.
struct Parent : DialogBase {
    // The hold is set before the request that closes this dialog, so that the closing keeps the
    // object for a later return instead of destroying it.
    void PushChild() {
        SetIsClosedHold(true);
        DialogManager::StartDialogCommon("child", {}, "OK");
    }
    // Holds like PushChild, but its successor has no button: it goes away by CloseConnecting.
    void PushFetch() {
        SetIsClosedHold(true);
        DialogManager::StartConnectting();
    }

    void AwakeProcess() override { *g_hooks += "awake "; }
    void Init() override { *g_hooks += "init "; }
    void OpenedProcess() override { *g_hooks += "opened "; }
    void ClosedProcess() override { *g_hooks += "closed "; }
    void DesrotyProcess() override { *g_hooks += "destroyed "; }
};

// The buttons have no captions; tests find them by the names of the bound methods.
Ref<Object> BuildParent() {
    auto [dialog, panel] = theme::Dialog<Parent>({500, 0});
    panel.Buttons({BIND(dialog, PushFetch), ""}, {BIND(dialog, PushChild), ""});
    return dialog->object();
}

class DialogManagerTest : public StageTest {
protected:
    DialogManagerTest() { UseAsParent(BuildParent); }

    // StartDialogConf opens whatever the given function builds, so that call stands for opening
    // the parent throughout these tests.
    static void UseAsParent(std::function<Ref<Object>()> build) {
        Resources::Override(DialogPrefabPath::DIALOG_CONF, std::make_shared<ObjectTemplate>(std::move(build)));
    }
    // IsClose alone does not mean that the screen is free: a dialog that holds itself can leave it
    // true with the shield up and input locked. Hence the two further checks.
    void ExpectIdle() {
        driver->RunUntil(DialogManager::IsClose);
        EXPECT_TRUE(EventSystemMonitor::IsActive());
        EXPECT_FALSE(Shows("m_BackImage"));
    }
    void HoldParentBehindIndicator() {
        DialogManager::StartDialogConf();
        driver->Tap("PushFetch");
        driver->Wait("UIConnecting");
    }
};

TEST_F(DialogManagerTest, ADialogLocksInputWhileItMovesAndShieldsTheScene) {
    int taps = 0;
    stage.root.Button({"Behind", [&] { ++taps; }}, "").Dock(theme::kTopLeft);
    // Taken while the button is uncovered, because the later taps go to a bare position, whatever
    // lies on top of it.
    const Vec2 behind = driver->Aim("Behind");
    DialogManager::StartDialogCommon("hello", {}, "OK");
    EXPECT_FALSE(EventSystemMonitor::IsActive());
    driver->Wait(Showing("hello"));
    driver->TapAt(behind);

    driver->Tap(Showing("OK"));
    // Neither may be true yet: the dialog is still closing, and input stays locked until it has
    // gone.
    EXPECT_FALSE(EventSystemMonitor::IsActive() || DialogManager::IsClose());
    ExpectIdle();
    driver->TapAt(behind);
    // The shield swallowed the first of the two taps.
    EXPECT_EQ(taps, 1);
}

TEST_F(DialogManagerTest, OnlyTheLatestRequestOpens) {
    DialogManager::StartDialogCommon("first", {}, "OK");
    DialogManager::StartDialogConf();
    Frames(2);
    // The action of the OK button requests a dialog while its own is closing, and that request
    // must survive the closing.
    DialogManager::StartDialogCommon("third", [] { DialogManager::StartDialogCommon("fourth", {}, "OK"); }, "OK");
    driver->Wait(Showing("third"));
    driver->Tap("PushButtonOk");
    driver->Wait(Showing("fourth"));
    driver->Tap("PushButtonOk");
    ExpectIdle();
    // The conf dialog was overtaken before it was even created, as not one hook of Parent ran.
    EXPECT_EQ(*g_hooks, "");
}

TEST_F(DialogManagerTest, AHeldParentComesBackWhenItsChildCloses) {
    DialogManager::StartDialogConf();
    driver->Tap("PushChild");
    driver->Wait(Showing("child"));
    EXPECT_FALSE(Shows("PushChild"));
    driver->Tap("PushButtonOk");
    driver->Aim("PushChild");
    EXPECT_FALSE(Shows("DialogCommon") || DialogManager::IsHoldDialog());
    // The hold served for one closing only, so this one destroys the parent.
    DialogManager::ShowingDialog()->CloseDialog();
    ExpectIdle();
    // The same object returns: awake appears once, while init, opened and closed appear for both
    // showings.
    EXPECT_EQ(*g_hooks, "awake init opened closed init opened closed destroyed ");
}

TEST_F(DialogManagerTest, AnIndicatorLeavesTheParentHeldUntilItIsRestarted) {
    HoldParentBehindIndicator();
    // Closes only a loading indicator, so the connecting one stays.
    DialogManager::CloseLoading();
    EXPECT_FALSE(DialogManager::ShowingDialog()->IsClose());
    DialogManager::CloseConnecting();
    // Asking again in the same frame does not keep the indicator: the screen still becomes idle.
    DialogManager::StartConnectting();
    ExpectIdle();
    EXPECT_FALSE(Shows("PushFetch"));

    DialogManager::RestartHoldDialog();
    // The shield is back at once, before the parent has finished opening.
    EXPECT_TRUE(Shows("m_BackImage"));
    driver->Tap("PushChild");
    driver->Wait(Showing("child"));
}

TEST_F(DialogManagerTest, RestartingIsNotUndoneByTheDialogItReplaces) {
    HoldParentBehindIndicator();
    DialogManager::CloseConnecting();
    Frames(5);
    // The restart comes from inside a frame while the indicator is still on its way out. The
    // lambda captures nothing, which matters because it is gone when the coroutine resumes;
    // captured variables would dangle.
    Make<ui::Element>()->StartTask([]() -> Task {
        co_await NextFrame();
        DialogManager::RestartHoldDialog();
    }());
    // Long enough for the indicator to finish closing, which must not take the returned parent
    // with it.
    Frames(30);
    EXPECT_TRUE(DialogManager::ShowingDialog().As<Parent>());
    EXPECT_FALSE(Shows("UIConnecting"));
}

TEST_F(DialogManagerTest, RemovingHeldDialogsSparesTheCurrentOne) {
    HoldParentBehindIndicator();
    DialogManager::RemoveHoldDialog();
    // Nothing is held any more, so this must not disturb the indicator.
    DialogManager::RestartHoldDialog();
    Frames();
    EXPECT_THAT(*g_hooks, testing::EndsWith("closed destroyed "));
    EXPECT_TRUE(Shows("UIConnecting"));
}

TEST_F(DialogManagerTest, ADialogThatHoldsItselfWithNothingPendingLeavesTheScreenLocked) {
    DialogManager::StartDialogConf();
    driver->Wait("PushChild");
    DialogManager::ShowingDialog()->SetIsClosedHold(true);
    DialogManager::ShowingDialog()->CloseDialog();
    Frames(30);
    // With no successor, the held dialog is initialized again and then destroyed without opening.
    // A hold therefore belongs together with a request, as in PushChild.
    EXPECT_EQ(*g_hooks, "awake init opened closed init destroyed ");
    EXPECT_TRUE(DialogManager::IsClose() && Shows("m_BackImage"));
    EXPECT_FALSE(EventSystemMonitor::IsActive());
}

TEST_F(DialogManagerTest, ADialogWithoutAnimatorGivesWayAtOnce) {
    UseAsParent([] { return theme::Root("Plain").Add<Parent>()->object(); });
    DialogManager::StartDialogConf();
    DialogManager::StartLoading();
    // With no closing animation to wait for, the indicator replaces the dialog within the call,
    // without a frame in between.
    EXPECT_TRUE(DialogManager::ShowingDialog().As<UILoading>());
}

TEST_F(DialogManagerTest, ABrokenOrMissingTemplateLeavesTheGamePlayable) {
    // An object without a dialog component. The request fails with an error, its object is
    // removed, and the loading indicator asked for before it must not stay either.
    UseAsParent([] { return Object::Create("Broken"); });
    DialogManager::StartLoading();
    DialogManager::StartDialogConf();
    ExpectIdle();
    ExpectError("holds no dialog");
    EXPECT_FALSE(Shows("Broken"));

    Resources::Override(DialogPrefabPath::UI_SETTINGS, nullptr);
    DialogManager::StartSettings();
    ExpectIdle();
    ExpectError("SettingsUI");
}

TEST_F(DialogManagerTest, AMessageHasTwoButtonsOnlyForYesAndNoWithoutOk) {
    std::string ran;
    const Action ok = [&] { ran += "ok"; }, yes = [&] { ran += "yes"; }, no = [&] { ran += "no"; };
    // The second row gives a yes without a no: there is one button, with the OK caption, and it
    // runs nothing. In the first row the OK action wins over the other two.
    const struct {
        Action ok, yes, no;
        const char *tapped, *absent, *ran;
    } cases[] = {{ok, yes, no, "O", "Y", "ok"},
                 {{}, yes, {}, "O", "Y", ""},
                 {{}, yes, no, "Y", "O", "yes"},
                 {{}, yes, no, "N", "O", "no"}};
    for (const auto& given : cases) {
        ran.clear();
        DialogManager::StartDialogCommon("?", given.ok, "O", given.yes, "Y", given.no, "N");
        EXPECT_FALSE(Shows(Showing(given.absent)));
        driver->Tap(Showing(given.tapped));
        ExpectIdle();
        EXPECT_EQ(ran, given.ran);
    }
}

TEST_F(DialogManagerTest, TheDownloadIndicatorFollowsTheDownloaderWhileThatLives) {
    const auto downloader = Object::Create("ResourceDownloader")->Add<ResourceDownloader>();
    DialogManager::StartDownLoading();
    const auto indicator = DialogManager::ShowingDialog().As<UIDownloading>();
    const Ref<ui::Area> bar = indicator->m_ProgressBar->area();
    // While the downloader lives its own progress counts, so this 1 shows as 0%. The same call
    // after its destruction shows 100%.
    indicator->ShowProgress(1);
    // The caption changes every 30 frames. This stops just short of the first change, which the
    // single frame after the destruction then brings.
    Frames(28);
    EXPECT_EQ(indicator->m_ProgressText->text, "0%");
    EXPECT_EQ(indicator->m_DownloadingText->text, "Downloading");

    Destroy(downloader->object());
    Frames();
    indicator->ShowProgress(1);
    for (const char* caption : {"Downloading.", "Downloading..", "Downloading...", "Downloading"}) {
        EXPECT_EQ(indicator->m_DownloadingText->text, caption);
        Frames(30);
    }
    EXPECT_EQ(indicator->m_ProgressText->text, "100%");
    EXPECT_EQ(bar->Size(), Vec2(640, 20));
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(322, 0));
}

TEST_F(DialogManagerTest, WithoutAManagerNothingHappens) {
    Destroy(Object::Find("DialogManager"));
    // Lets the destruction take effect before the calls below look for a manager.
    Frames();
    DialogManager::StartDialogCommon("hello", {}, "OK");
    DialogManager::RestartHoldDialog();
    DialogManager::RemoveHoldDialog();
    DialogManager::CloseConnecting();
    ExpectIdle();
}

}  // namespace
