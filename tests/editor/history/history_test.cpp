/*
 * Tests the editor's undo history on a craft with a single part. Each edit drags the part a tenth
 * to the right, so its position tells how many moves are in effect, and the tests compare that
 * with the history's index, its size and the counter on the screen.
 */
#include "craft/play/goal_manager.h"
#include "editor/history/history_manager.h"
#include "engine/ui/control.h"
#include "support/editor_test.h"

namespace {

using namespace velmor::physics::craft;

class HistoryTest : public EditorTest {
protected:
    HistoryTest() { Open(CraftOf({PartOf("part", "1")})); }

    /// Each takes the part a tenth further to the right.
    void MakeMoves(int count) {
        for (int move = 0; move < count; ++move) DragPart("part", {0.1f, 0});
    }
    // Rounded, since three drags may add up to slightly more or less than 0.3.
    static int Moves() { return static_cast<int>(std::lround(PositionOf("part").x * 10)); }
    /// The position between the step buttons that show.
    static std::string Shown() {
        return (Object::Find("PushButtonPrev") ? "< " : "") + *Driver::TextOf(*Object::Find("m_HistoryNum")) +
               (Object::Find("PushButtonNext") ? " >" : "");
    }
};

TEST_F(HistoryTest, AnEditDropsWhatWasUndoneAndTheOldestOfFifty) {
    MakeMoves(50);
    // Fifty moves make 51 positions. The oldest is dropped, which leaves 50 with 49 steps between
    // them, so undoing all the way later ends at one move and not at none.
    EXPECT_EQ(HistoryManager::HistorySize(), 49);
    Undo(2);
    MakeMoves(1);
    EXPECT_EQ(HistoryManager::HistorySize(), 48);
    Undo(48);
    EXPECT_EQ(Moves(), 1);
    MakeMoves(1);
    EXPECT_EQ(HistoryManager::HistorySize(), 1);
    EXPECT_EQ(HistoryManager::HistoryIndex(), 1);
}

TEST_F(HistoryTest, NothingIsRecordedWithoutASnapshotOrWithoutParts) {
    const auto record = Part("part")->GetDeployData();
    TapPart("part");
    HistoryManager::SetHistorys({});
    EXPECT_FALSE(HistoryManager::GetHistory(0));
    HistoryManager::ResetHistory();
    HistoryManager::SetHistory(record);
    HistoryManager::SetHistoryGroup({record});
    HistoryManager::SetHistoryToDelete({record});
    EXPECT_FALSE(HistoryManager::GetHistory(0) || HistoryManager::IsEdited());
}

TEST_F(HistoryTest, OnlyLeavingAtAnotherPositionCountsAsAnEdit) {
    GoalManager::SetIsCleared(true);
    MakeMoves(3);
    EXPECT_TRUE(HistoryManager::IsEdited() && !GoalManager::IsCleared());
    GoalManager::SetIsCleared(true);
    HistoryManager::SetIsEdited(false);

    OpenHistory();
    // Three moves and the start make four positions, and the counter begins at one.
    EXPECT_EQ(Shown(), "< 4/4");
    StepBack();
    EXPECT_EQ(Shown(), "< 3/4 >");
    TapPart("part");
    EXPECT_EQ(Selected(), "");
    StepForward();
    CloseHistory();
    EXPECT_TRUE(!HistoryManager::IsEdited() && GoalManager::IsCleared());
    Undo();
    EXPECT_TRUE(HistoryManager::IsEdited() && !GoalManager::IsCleared());
}

TEST_F(HistoryTest, AHeldButtonRepeatsUntilItIsLeftOrHidden) {
    MakeMoves(3);
    OpenHistory();
    driver->Down(0, driver->Aim("PushButtonPrev"));
    // Down has already run one frame, so the first step falls in frames 30 to 32 of the hold and
    // the second in frames 45 to 47. The last 60 frames reach the start, where the button
    // disappears.
    for (const auto& [frames, moves] : {std::pair{28, 3}, {3, 2}, {12, 2}, {3, 1}, {60, 0}}) {
        Frames(frames);
        EXPECT_EQ(Moves(), moves);
    }
    driver->Up(0);
    EXPECT_EQ(Shown(), "1/4 >");

    driver->Down(0, driver->Aim("PushButtonNext"));
    Frames(31);
    driver->Move(0, {600, 300});
    Frames(60);
    driver->Up(0);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(HistoryTest, AStepWaitsForThePartsThatTheLastOneIsStillLoading) {
    MakeMoves(1);
    PartsManager::AllDeleteParts();
    OpenHistory();
    // As a held button does, whatever covers it.
    const Action click = Object::Find("PushButtonPrev")->Get<ui::Button>()->onClick;
    click();
    click();
    WaitFor(PLAY_MODE::HISTORY);
    // Index 0 belongs to no move and index 1 to one, so they agree only if the craft that was
    // loaded is the one the history points to.
    EXPECT_EQ(Moves(), HistoryManager::HistoryIndex());
}

}  // namespace
