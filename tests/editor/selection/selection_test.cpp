/*
 * Tests how taps, drags and boxes choose and move parts, and what happens when a gesture is
 * interrupted. The fixture opens the same four parts for each test: two squares in the upper half
 * and the two ends of a cord. The tests press and move numbered fingers, then look at the selected
 * name, the colour of a part's frame, its position and the history. One world unit is 72 pixels,
 * so a move of {72, -36} shifts a part by {1, -0.5}.
 */
#include "app/event_system_monitor.h"
#include "editor/history/history_manager.h"
#include "editor/selection/line_frame.h"
#include "editor/selection/multiple_select_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "support/editor_test.h"

namespace {

using namespace velmor::physics::craft;

class SelectionTest : public EditorTest {
protected:
    SelectionTest() {
        Open(CraftOf({PartOf("left", "1", {-4, 2}), PartOf("right", "2", {3, 2}).Scale({2, 2}),
                      PartOf::CordEnd("a", "b", true, {-4, 0}), PartOf::CordEnd("b", "a", false, {4, -4})}));
    }

    static Ref<LineRenderer> TopEdge(std::string_view name) {
        // A single edge stands for the whole frame, both for its colour and for its length.
        return Part(name)->object()->GetInChildren<LineFrame>()->FrameLineList()[LineFrame::FRAME_LT];
    }
    static bool IsLit(std::string_view name) { return TopEdge(name)->style.startColor == Color{0, 1, 1, 1}; }
    // The frames give a closing cursor time to disappear, so a true result means that it is there
    // to stay.
    bool CursorStays() {
        Frames(20);
        return SelectCursor::GetTransform()->IsActive();
    }
    static void ExpectAt(std::string_view name, Vec2 place) {
        EXPECT_LT(glm::distance(PositionOf(name), place), 0.002f) << name;
    }
};

TEST_F(SelectionTest, ATapSelectsAndADragMovesFromItsSecondEvent) {
    EXPECT_FALSE(CursorStays());
    TapPart("right");
    TapPart("left");
    EXPECT_EQ(Selected(), "left");
    EXPECT_TRUE(IsLit("left") && !IsLit("right") && CursorStays());
    EXPECT_EQ(HistoryManager::HistorySize(), 0);

    // BeginDrag leaves the part where it was, so the distance to come is measured from the finger
    // position it returns.
    const Vec2 finger = BeginDrag(PixelOf({-4, 2}));
    ExpectAt("left", {-4, 2});
    EXPECT_FALSE(CursorStays());
    driver->Move(0, finger + Vec2(72, -36));
    driver->Up(0);
    ExpectAt("left", {-3, 1.5f});
    EXPECT_EQ(HistoryManager::HistorySize(), 1);
    EXPECT_TRUE(CursorStays());

    DragPart("left", {1, 0});
    EXPECT_TRUE(CursorStays()) << "after a drag that ends while the cursor is still closing";
    // The tap lands on empty background, which clears the selection.
    driver->TapAt(PixelOf({0, -4}));
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(IsLit("left") || CursorStays());
}

TEST_F(SelectionTest, AFrameClosesItsCornersAtAnyScale) {
    const Rect edge =
        TopEdge("right")->object()->WorldMatrix().Bounds({TopEdge("right")->points[0], TopEdge("right")->points[1]});
    // The edge is 0.02 longer than the collider in world units. The part's scale of 2 must not
    // double that extra length.
    EXPECT_NEAR(edge.Size().x, Part("right").As<CraftParts>()->SelectCollider()->Bounds().Size().x + 0.02f, 0.001f);
    EXPECT_EQ(edge.Size().y, 0);
}

TEST_F(SelectionTest, ASecondFingerTakesNeitherAnotherPartNorTheBackground) {
    driver->Down(0, PixelOf({-4, 2}));
    // The first start is on the other part and the second on the background, where a box could
    // begin. Two moves follow because a drag takes effect from its second event.
    for (const Vec2 start : {Vec2(3, 2), Vec2(5, 4)}) {
        driver->Down(1, PixelOf(start));
        driver->Move(1, PixelOf({2, 1}));
        driver->Move(1, PixelOf({1, 1}));
        driver->Up(1);
    }
    EXPECT_EQ(Selected(), "left");
    EXPECT_TRUE(SelectCursor::IsPush());
    ExpectAt("left", {-4, 2});
    ExpectAt("right", {3, 2});
}

TEST_F(SelectionTest, AnInterruptedDragIsRecordedAndFreesThePointer) {
    const auto secondFingerTaps = [&](const char* button) {
        driver->Down(1, driver->Aim(button));
        driver->Up(1);
    };
    // The argument is evaluated first, so BeginDrag has pressed the finger before Move is called.
    driver->Move(0, BeginDrag(PixelOf({-4, 2})) + Vec2(72, 0));
    EventSystemMonitor::SetActive(false);
    Frames();
    EventSystemMonitor::SetActive(true);
    EXPECT_FALSE(SelectCursor::IsPush());

    driver->Move(0, BeginDrag(PixelOf({3, 2})) + Vec2(72, 0));
    secondFingerTaps("PushButtonPartsDelete");
    EXPECT_FALSE(CursorStays());

    driver->Move(0, BeginDrag(PixelOf({-4, 0})) + Vec2(72, 0));
    secondFingerTaps("PushButtonDuplicate");
    driver->Up(0);

    // The first drag leaves one entry. The other two leave two each, the interrupted move and then
    // the deletion or the copy, which makes five.
    EXPECT_EQ(HistoryManager::HistorySize(), 5);
    Undo(5);
    ExpectAt("left", {-4, 2});
    ExpectAt("right", {3, 2});
    ExpectAt("a", {-4, 0});
}

TEST_F(SelectionTest, CopyingWhileDraggingLeavesCopiesAlongTheWay) {
    Vec2 finger = BeginDrag(PixelOf({-4, 2}));
    // Each copy stays where the part was at that moment, while the finger keeps hold of the
    // original. From -4 the copies are left at -3 and -2, and the original goes on to -1.
    for (int copy = 0; copy < 2; ++copy) {
        driver->Move(0, finger += Vec2(72, 0));
        driver->Down(1, driver->Aim("PushButtonDuplicate"));
        driver->Up(1);
    }
    driver->Move(0, finger + Vec2(72, 0));
    driver->Up(0);

    std::vector<int> squares;
    // Looking for the kind "1" leaves out the other square and the cord ends. Rounding absorbs
    // small errors in the positions.
    for (const Ref<CraftParts>& part : PartsManager::TopLevelParts())
        if (part->Uuid() == "1") squares.push_back(static_cast<int>(std::lround(part->object()->Position().x)));
    EXPECT_THAT(squares, testing::UnorderedElementsAre(-3, -2, -1));
    ExpectAt("left", {-1, 2});
    EXPECT_EQ(Selected(), "left");
    Undo(HistoryManager::HistorySize());
    ExpectAt("left", {-4, 2});
    EXPECT_EQ(PartsManager::TopLevelParts().size(), 4);
}

TEST_F(SelectionTest, ABoxSelectsWhatItOverlapsWhenItEnds) {
    driver->Down(0, PixelOf({-5, -1}));
    // The box reaches only the near side of the larger square, whose centre is at 3, and an
    // overlap is enough. The cord end at {-4, 0} lies inside too but is not taken.
    driver->Move(0, PixelOf({2.5f, 3}));
    EXPECT_TRUE(IsLit("left") && IsLit("right") && !IsLit("a"));
    Look("box");
    // A tap by a second finger on a part outside the box neither selects that part nor ends the
    // box.
    driver->Down(1, PixelOf({4, -4}));
    driver->Up(1);
    EXPECT_EQ(Selected(), "");
    // Pulling the box back releases the right square, because what counts is the overlap at the
    // end.
    driver->Move(0, PixelOf({0, 3}));
    driver->Up(0);
    EXPECT_EQ(Selected(), "left");
    EXPECT_FALSE(IsLit("right"));

    // This box is drawn from the opposite corner. Two parts in it are held together by a temporary
    // group, which becomes the selection.
    DragBox({5, 4}, {-5, -1});
    ASSERT_TRUE(SelectCursor::IsSelect());
    EXPECT_EQ(SelectCursor::GetSelectParts()->object()->Tag(), define::Tag::TAG_GROUP_TEMP);
    EXPECT_THAT(SelectCursor::GetSelectParts()->Members(), testing::UnorderedElementsAre(Part("left"), Part("right")));
    EXPECT_FALSE(Object::Find("MultipleSelecter"));
}

TEST_F(SelectionTest, ACancelledBoxSelectsNothingAndThereIsNoneOutsideTheEditor) {
    driver->Down(0, PixelOf({-5, -1}));
    driver->Move(0, PixelOf({2.5f, 3}));
    // Losing the event system during the drag drops the box and unlights its frames without
    // selecting anything.
    EventSystemMonitor::SetActive(false);
    Frames();
    EventSystemMonitor::SetActive(true);
    EXPECT_FALSE(MultipleSelectManager::IsDrag() || SelectCursor::IsSelect() || IsLit("left"));

    TapPart("left");
    driver->Tap("PushButtonTempPhysics");
    WaitFor(PLAY_MODE::TEMP_PHYSICS);
    BeginDrag(PixelOf({0, 0}));
    EXPECT_FALSE(MultipleSelectManager::IsDrag());
}

}  // namespace
