#pragma once

#include "support/craft_test.h"

/// A test that selects parts, works the cursor and steps through the undo list, as a player does.
class EditorTest : public CraftTest {
protected:
    using CraftTest::CraftTest;

    /// The name of the selection; empty without one.
    static std::string Selected();
    void TapPart(std::string_view name) { driver->TapAt(PixelOf(PositionOf(name))); }
    /// Finger 0 presses at a pixel and moves just enough to begin a drag; gives where it is then.
    Vec2 BeginDrag(Vec2 pixel);
    /// Moves the part by exactly that much.
    void DragPart(std::string_view name, Vec2 by);
    /// Drags from a button of the cursor; the moves, in pixels, follow the one that begins the drag.
    void DragButton(std::string_view button, const std::vector<Vec2>& moves);
    /// Corners in the world.
    void DragBox(Vec2 from, Vec2 to) { driver->Drag(PixelOf(from), PixelOf(to), 3); }

    void OpenHistory();
    /// One step on the history screen, with whatever it loads.
    void StepBack() { Step("PushButtonPrev"); }
    void StepForward() { Step("PushButtonNext"); }
    void CloseHistory();
    /// Opens the history, steps back and closes it.
    void Undo(int steps = 1);

private:
    void Step(std::string_view button);
};
