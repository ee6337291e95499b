/*
 * Turns selecting, dragging and undoing into finger and button input. Drags begin in BeginDrag and
 * end by lifting finger 0; Step needs the history screen open, which Undo sees to.
 */
#include "support/editor_test.h"

#include "editor/selection/select_cursor.h"

std::string EditorTest::Selected() {
    return SelectCursor::IsSelect() ? SelectCursor::GetSelectParts()->object()->Name() : "";
}

Vec2 EditorTest::BeginDrag(Vec2 pixel) {
    const Vec2 moved = pixel + Vec2(6, 0);
    driver->Down(0, pixel);
    driver->Move(0, moved);
    return moved;
}

void EditorTest::DragPart(std::string_view name, Vec2 by) {
    // Subtracting the pixel of the origin turns a point into a distance. If (0, 0) lies at pixel
    // (640, 360) and (1, 0) at (700, 360), a move by (1, 0) is 60 pixels, counted from where the
    // drag began.
    driver->Move(0, BeginDrag(PixelOf(PositionOf(name))) + PixelOf(by) - PixelOf({0, 0}));
    driver->Up(0);
}

void EditorTest::DragButton(std::string_view button, const std::vector<Vec2>& moves) {
    Vec2 finger = BeginDrag(driver->Aim(button));
    // Moves add up: (10, 0) then (0, 5) ends 16 pixels across and 5 down from the start.
    for (const Vec2 move : moves) driver->Move(0, finger += move);
    driver->Up(0);
}

void EditorTest::OpenHistory() {
    driver->Tap("PushButtonHistory");
    WaitFor(PLAY_MODE::HISTORY);
}

void EditorTest::Step(std::string_view button) {
    driver->Tap(button);
    WaitFor(PLAY_MODE::HISTORY);
    Frames();
}

void EditorTest::CloseHistory() {
    driver->Tap("PushBottonExit");
    WaitFor(PLAY_MODE::CRAFT);
}

void EditorTest::Undo(int steps) {
    OpenHistory();
    for (int step = 0; step < steps; ++step) StepBack();
    CloseHistory();
}
