/*
 * Checks when a play counts as cleared: which wall or range is the goal, whether parts or lines
 * must touch or leave it, how many of them, and whether they must hold out for a countdown. A
 * table of rules covers goals met by parts, and single tests cover lines, retries, the banner and
 * the way back to the editor. Start turns a Goal into the craft's JSON and waits for physics mode;
 * afterwards the outcome is read through IsPlayCleared and the countdown object. Frames are
 * counted closely, since most checks ask both that something has not happened yet and that it
 * happens later.
 */
#include "app/event_system_monitor.h"
#include "craft/play/clear_image.h"
#include "craft/play/hit_check_wall.h"
#include "craft/play/physics_draw_manager.h"
#include "craft/play/physics_mode_ui_manager.h"
#include "editor/history/history_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/craft_test.h"
#include "support/goals.h"

namespace {

using namespace velmor::physics::craft;
using enum define::GOAL_TYPE;
using define::CONDITION::TOUCH, define::CONDITION::TOUCH_CONTINUE, define::CONDITION::LEAVE,
    define::CONDITION::LEAVE_CONTINUE;

/// Targets in a row: some fall to the floor together, the others hang in the air.
std::vector<PartOf> Targets(int falling, int hanging) {
    std::vector<PartOf> parts;
    for (int i = 0; i < falling + hanging; ++i) {
        // The two-unit spacing keeps the targets from touching each other, and those that fall
        // come first in the row.
        const PartOf target = PartOf(fmt::format("target{}", i), "1", {-4 + 2 * i, -3}).Target();
        parts.push_back(i < falling ? target : target.Fixed());
    }
    return parts;
}

/// The same inside a goal range, which the falling ones leave.
std::vector<PartOf> TargetsInRange(int falling, int hanging) {
    auto parts = Targets(falling, hanging);
    // The range covers y from -3.5 to -2.5. A target on the floor has its top at -3.9, so it is
    // fully outside, while a fixed one stays within.
    parts.push_back(PartOf("range", "239", {0, -3}).Scale({11, 1}));
    return parts;
}

class GoalRules : public CraftTest {
protected:
    void Start(const std::vector<PartOf>& parts, Goal goal, Json floor = {}) {
        Open(CraftOf(parts, goal.AsJson(), std::move(floor)));
        Play();
        WaitFor(PLAY_MODE::PHYSICS);
    }
    // The countdown object exists just while a countdown runs, so finding it is enough.
    static bool IsCounting() { return bool(Object::Find("ClearCount")); }
    static int MagentaBalls() {
        return static_cast<int>(std::ranges::count(PhysicsDrawManager::GetSphereRendererList(), Color{1, 0, 1, 1},
                                                   [](const auto& ball) { return ball->color; }));
    }
};

struct Rule {
    const char* name;
    std::vector<PartOf> parts;
    Goal goal;
    bool clears;
};

class PartGoal : public GoalRules, public testing::WithParamInterface<Rule> {};

TEST_P(PartGoal, ClearsOrNotAndAHeldOneOnlyAfterTheCountDown) {
    const auto& [name, parts, goal, clears] = GetParam();
    Start(parts, goal);
    Frames(5);
    EXPECT_FALSE(IsPlayCleared());
    Frames(50);
    const bool isHeld = goal.condition == TOUCH_CONTINUE || goal.condition == LEAVE_CONTINUE;
    // After 55 frames a plain goal is decided. A held one has merely begun its countdown, which is
    // still running at frame 195 and over by frame 225.
    EXPECT_EQ(IsPlayCleared(), clears && !isHeld);
    EXPECT_EQ(IsCounting(), clears && isHeld);
    if (!isHeld) return;
    Frames(140);
    EXPECT_FALSE(IsPlayCleared());
    Frames(30);
    EXPECT_EQ(IsPlayCleared(), clears);
}

// Without a count every target has to comply, and having no targets does not clear. With a count,
// more than enough will do unless the fourth value asks for the exact number. "ThroughARange"
// shows that a passing touch is enough, whereas "NotHeld" starts inside the range and falls out
// before the countdown can end.
const Rule kRules[] = {
    {"AllTouch", Targets(2, 0), {}, true},
    {"OneStaysAway", Targets(1, 1), {}, false},
    {"OtherWall", Targets(2, 0), {LEFT}, false},
    {"NoTargets", {PartOf("plain", "1", {0, -3})}, {}, false},
    {"MoreThanEnough", Targets(3, 1), {BOTTOM, TOUCH, 2}, true},
    {"JustEnough", Targets(2, 1), {BOTTOM, TOUCH, 2}, true},
    {"TooFew", Targets(1, 2), {BOTTOM, TOUCH, 2}, false},
    {"Exactly", Targets(2, 1), {BOTTOM, TOUCH, 2, true}, true},
    {"TooMany", Targets(3, 0), {BOTTOM, TOUCH, 2, true}, false},
    {"ThroughARange", {PartOf("ball", "2", {0, 0}).Target(), PartOf("range", "239", {0, -2})}, {RANGE}, true},
    {"RangeIsNotTheGoal", TargetsInRange(0, 1), {TOP}, false},
    {"Held", Targets(2, 0), {BOTTOM, TOUCH_CONTINUE}, true},
    {"HeldByTooFew", Targets(1, 1), {BOTTOM, TOUCH_CONTINUE, 2}, false},
    {"NotHeld", TargetsInRange(1, 0), {RANGE, TOUCH_CONTINUE}, false},
    {"AllLeave", TargetsInRange(2, 0), {RANGE, LEAVE}, true},
    {"OneRemains", TargetsInRange(1, 1), {RANGE, LEAVE}, false},
    {"EnoughLeave", TargetsInRange(2, 1), {RANGE, LEAVE, 1}, true},
    {"TooManyLeave", TargetsInRange(2, 1), {RANGE, LEAVE, 1, true}, false},
    {"NothingToLeave", TargetsInRange(0, 0), {RANGE, LEAVE}, false},
    {"StayOut", TargetsInRange(2, 0), {RANGE, LEAVE_CONTINUE}, true},
    {"OneStaysIn", TargetsInRange(1, 1), {RANGE, LEAVE_CONTINUE}, false},
};
// The rule's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, PartGoal, testing::ValuesIn(kRules), [](const auto& info) { return info.param.name; });

TEST_F(GoalRules, AStrokeRollsTheBallOutOfAnOpenSideAndTheEditorOffersTheUpload) {
    Start({PartOf("ball", "2", {1, -4.4f}).Target(), PartOf("shelf", "1", {-3.5f, 0}).Scale({3, 0.4f}).Fixed()},
          {RIGHT}, {{"is_floor_right", false}});
    // Cleared here so that the flag checked below can only have been set by the clear.
    HistoryManager::SetIsEdited(false);
    Frames(30);
    Look("play_start");
    driver->Stroke({{-2, -1}, {-1, -1.2f}, {0, -1.2f}, {0.55f, -1}});
    Frames(20);
    Look("play_falling");
    driver->RunUntil(IsPlayCleared);
    EXPECT_TRUE(GoalManager::IsCleared());
    EXPECT_TRUE(HistoryManager::IsEdited());
    Frames(40);
    Look("play_banner");

    driver->RunUntil(PhysicsModeUIManager::IsClearEnd);
    driver->Wait("DialogCheckUpload");
    EXPECT_EQ(CraftStateManager::PlayMode(), PLAY_MODE::CRAFT);
    EXPECT_FALSE(PhysicsModeUIManager::IsClearEnd());
    EXPECT_FALSE(Object::Find("DRAW_ROOT"));
}

TEST_F(GoalRules, ALineCountsOnlyOnceFinishedAndTheBannerTellsHowManyItTook) {
    Start({PartOf("range", "239").Scale({2, 2})}, {.type = RANGE, .count = 5, .byLines = true});
    const Ref<ClearImage> banner = Object::FindComponent<ClearImage>();
    for (const int lines : {1, 2}) {
        // On the second round an extra line is drawn well outside the range. It does not meet the
        // goal but counts as used, so the banner must show the sprite for two lines.
        if (lines == 2) driver->Stroke({{4, 0}, {5, 0}});
        driver->Down(0, PixelOf({-3, 0}));
        driver->Move(0, PixelOf({0, 0}));
        Frames(5);
        EXPECT_FALSE(IsPlayCleared());
        driver->Up(0);
        ASSERT_TRUE(IsPlayCleared());
        // Balls lie at -3 + 0.16n. The range begins at -1 and a ball reaches 0.125 further, so
        // those from -1.08 to -0.12 touch it, which is seven, and the one under the finger at 0
        // makes eight.
        EXPECT_EQ(MagentaBalls(), 8);
        EXPECT_EQ(banner->m_Image->sprite, banner->m_SpriteList[lines - 1]);
        driver->Stroke({{-4, 3}, {-3, 3}});
        EXPECT_EQ(PhysicsDrawManager::DrawCount(), lines);
        Frames(30);
        Look("play_banner_lines");

        driver->Tap("PushButtonRetry");
        // Long enough for the interrupted banner to have run out; it must not lead back to the
        // editor after the retry.
        Frames(200);
        EXPECT_FALSE(IsPlayCleared());
        EXPECT_FALSE(ClearImage::IsActive());
        ASSERT_EQ(CraftStateManager::PlayMode(), PLAY_MODE::PHYSICS);
    }
}

TEST_F(GoalRules, AHeldLineCountsDownOnceAndAgainAfterARetry) {
    Start({}, {.condition = TOUCH_CONTINUE, .byLines = true});
    driver->Stroke({{-3, -4}, {-1, -4}, {-1, -3}});
    driver->RunUntil(IsCounting);
    Frames(80);
    Look("play_count_down");
    EXPECT_GT(MagentaBalls(), 0);
    driver->Tap("PushButtonRetry");
    EXPECT_FALSE(IsCounting());

    driver->Stroke({{-3, -4}, {-1, -4}});
    driver->RunUntil(IsCounting);
    // Another line arriving on the floor must not start the countdown afresh: it still ends
    // between 170 and 180 frames after it began.
    driver->Stroke({{1, -4}, {3, -4}});
    Frames(170);
    EXPECT_FALSE(IsPlayCleared());
    Frames(10);
    EXPECT_TRUE(IsPlayCleared());
    // Asking for the check again after the clear must not open a second countdown.
    GoalManager::StartClearCheck();
    Frames(2);
    EXPECT_FALSE(IsCounting());
    driver->RunUntil(PhysicsModeUIManager::IsClearEnd);
}

TEST_F(GoalRules, InputComesBackWhenTheCountDownFailsAtTheLastMoment) {
    Start(Targets(1, 0), {BOTTOM, TOUCH_CONTINUE});
    // Input is switched off shortly before the countdown ends. Waiting for both conditions catches
    // that short span, and lifting the target off the floor then makes the goal fail.
    driver->RunUntil([] { return IsCounting() && !EventSystemMonitor::IsActive(); });
    Part("target0")->object()->SetPosition({0, 4, 0});
    Frames(20);
    EXPECT_FALSE(IsCounting());
    EXPECT_FALSE(IsPlayCleared());
    EXPECT_TRUE(EventSystemMonitor::IsActive());
}

TEST_F(GoalRules, ALineLeavesTheGoalByFallingButNotByARetry) {
    for (const auto condition : {LEAVE, LEAVE_CONTINUE}) {
        Start({PartOf("range", "239", {0, -2}).Scale({2, 2})},
              {.type = RANGE, .condition = condition, .byLines = true});
        driver->Stroke({{-0.5f, -1.2f}, {0.5f, -1.2f}});
        // A retry removes the line from inside the range. That ends the contact too, but must not
        // count as leaving.
        driver->Tap("PushButtonRetry");
        Frames(60);
        EXPECT_FALSE(IsPlayCleared() || IsCounting());
        driver->Stroke({{-0.5f, -1.2f}, {0.5f, -1.2f}});
        // The range reaches from -3 to -1. After 20 frames the line is still partly inside, and
        // after 60 it has dropped out below.
        Frames(20);
        EXPECT_FALSE(IsPlayCleared() || IsCounting());
        Frames(40);
        EXPECT_EQ(IsPlayCleared(), condition == LEAVE);
        EXPECT_EQ(IsCounting(), condition == LEAVE_CONTINUE);
        driver->Tap("PushButtonRetry");
        // After a clear the way to the editor leads past the upload question, which has to be
        // declined; a play that was not cleared goes straight back.
        if (condition == LEAVE) {
            driver->Tap("PushButtonCraftMode");
            DeclineUpload();
        } else {
            BackToEditor();
        }
    }
}

TEST_F(GoalRules, ALineThatARetryTakesOffAGoalWallDoesNotCountAsLeaving) {
    for (const auto condition : {LEAVE, LEAVE_CONTINUE}) {
        Start({}, {.condition = condition, .byLines = true});
        driver->Stroke({{-0.5f, -4.6f}, {0.5f, -4.6f}});
        Frames(30);
        ASSERT_FALSE(IsPlayCleared() || IsCounting());
        driver->Tap("PushButtonRetry");
        Frames(5);
        ASSERT_FALSE(IsPlayCleared() || IsCounting()) << static_cast<int>(condition);
        BackToEditor();
    }
}

TEST_F(GoalRules, LeavingDuringTheBannerRebuildsTheEditorOnlyOnce) {
    Start(Targets(1, 0), {});
    driver->RunUntil(IsPlayCleared);
    driver->Tap("PushButtonCraftMode");
    driver->RunUntil([] { return CraftStateManager::PlayMode() == PLAY_MODE::CRAFT; });
    const auto target = Part("target0");
    // The banner's own end would also return to the editor. If that rebuilt the parts a second
    // time, the target fetched above would be gone and its reference empty.
    Frames(200);
    EXPECT_TRUE(target);
}

TEST_F(GoalRules, ReadsStoredGoalsAndMarksTheWall) {
    const auto marked = [] {
        std::string names;
        // Names are joined without a gap, so two marked walls would show as a longer string and
        // none as an empty one.
        for (const auto& wall : Object::FindComponent<GoalManager>()->m_HitCheckList)
            if (wall->IsClearCheck() && wall->m_Marking->IsActive()) names += wall->object()->Name();
        return names;
    };
    EXPECT_EQ(marked(), "GoalTop");
    Look("play_new_craft");
    const Json stored = Goal{LEFT, LEAVE_CONTINUE, 7, true, true}.AsJson();
    for (const int unknown : {9, -1}) {
        GoalManager::ParseFromJSON(stored);
        EXPECT_EQ(GoalManager::ToJSON().dump(), stored.dump());
        GoalManager::ParseFromJSON({{"clear_target_type", unknown}, {"clear_condition", unknown}});
        // Unknown values fall back to parts and TOUCH, while the wall, the count and the exact
        // flag, whose keys are absent, keep what was stored before.
        EXPECT_EQ(GoalManager::ToJSON(), (Goal{LEFT, TOUCH, 7, true}.AsJson()));
    }
    EXPECT_EQ(marked(), "GoalLeft");
    Camera::Main()->size = 15;
    Look("play_zoomed_out");
    // A value of the wrong type is refused with an exception, unlike a number outside the known
    // ones.
    EXPECT_THROW(GoalManager::ParseFromJSON({{"clear_num", "7"}}), JsonError);
    GoalManager::ParseFromJSON({{"clear_type", RANGE}});
    EXPECT_EQ(marked(), "");
    // Passing nothing at all resets the goal to its defaults, whereas an object with some keys
    // changes just those.
    GoalManager::ParseFromJSON({});
    EXPECT_EQ(GoalManager::ToJSON(), Goal{TOP}.AsJson());
}

}  // namespace
