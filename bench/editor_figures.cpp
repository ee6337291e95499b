/*
 * Measures how long the editor takes over one frame while parts are dragged, selected and brought
 * back by undo. An Editor scene lays the parts out in a grid, the driver plays pointer input at
 * pixels computed from the same grid, and Milliseconds times the frame. The scenarios then check
 * what the input did and throw if it missed, so a gesture that did nothing yields no number. The
 * constants at the end put the results on the figure list during static initialisation.
 */
#include "craft/manager/parts_manager.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "figure.h"
#include "support/craft_scene.h"
#include "support/crafts.h"

namespace {

using namespace velmor::physics::craft;

/// The real editor, with that many small parts in view.
class Editor : public CraftScene {
public:
    explicit Editor(int count) : CraftScene(CraftOf(PartsOf(count))) {}

    static Vec2 PixelOf(int part) { return Camera::Main()->WorldToScreen(PlaceOf(part)); }

private:
    // Rows hold 40 parts, 0.3 apart. Part 100 is column 20 of row 2 and lies at (0.15, -3); the
    // last of 1,000 lies at (5.85, 3.6).
    static Vec2 PlaceOf(int part) { return Vec2(-5.85f, -3.6f) + 0.3f * Vec2(glm::ivec2(part % 40, part / 40)); }

    static std::vector<PartOf> PartsOf(int count) {
        std::vector<PartOf> parts;
        parts.reserve(count);
        for (int i = 0; i < count; ++i)
            parts.push_back(PartOf(fmt::format("part{}", i), i % 2 ? "1" : "2", PlaceOf(i))
                                .Scale(Vec2(0.2f + 0.01f * static_cast<float>(i * 7 % 9))));
        return parts;
    }
};

/// Of one frame with its drawing, short of rasterising.
double Milliseconds(const std::function<void()>& frame) {
    return 1000 * CpuSeconds([&] {
               frame();
               Graphics::PrepareFrame();
           });
}

// Needs a count above 100, or there is no part to press. The 300 timed moves go around the place
// of part 140, one row higher. The whole drag must leave exactly one history entry.
double DragFrame(int count) {
    Editor editor(count);
    editor.driver.Down(0, Editor::PixelOf(100));
    std::vector<double> frames;
    for (float angle = 0; angle < 900; angle += 3)
        frames.push_back(Milliseconds([&] { editor.driver.Move(0, Editor::PixelOf(140) + 100.f * Direction(angle)); }));
    editor.driver.Up(0);
    if (HistoryManager::HistorySize() != 1) throw DriveError("no part was dragged");
    return Median(frames);
}

// Time in proportion to the number of parts would give 4, so a limit of 4.5 tolerates little more
// than linear growth.
double DragFrameGrowth() {
    std::vector<double> ratios(5);
    for (double& ratio : ratios) ratio = DragFrame(1000) / DragFrame(250);
    return Median(ratios);
}

// Times the press but not the release. Turn 0 takes part 35, turn 1 part 45 in column 5 of the
// next row, turn 2 part 115 in column 35.
double SelectFrame() {
    Editor editor(1000);
    std::vector<double> frames;
    for (int turn = 0; turn < 15; ++turn) {
        // From one side of the field to the other, where the cursor is not.
        const int part = 40 * turn + (turn % 2 ? 5 : 35);
        frames.push_back(Milliseconds([&] { editor.driver.Down(0, Editor::PixelOf(part)); }));
        editor.driver.Up(0);
        if (SelectCursor::GetSelectParts()->object()->Name() != fmt::format("part{}", part))
            throw DriveError("the part was not selected");
    }
    return Median(frames);
}

/// Of a move and a deletion, whichever takes longer to undo.
double UndoFrame() {
    Editor editor(1000);
    Driver& driver = editor.driver;
    // Eight parts, 100 to 940, are moved and then deleted, so the history holds both kinds of step
    // in turn.
    for (int part = 100; part < 1000; part += 120) {
        driver.Drag(Editor::PixelOf(part), Editor::PixelOf(part) + Vec2(100, 0));
        driver.Tap("PushButtonPartsDelete");
        driver.Frames(10);
    }
    driver.Tap("PushButtonHistory");
    editor.WaitFor(PLAY_MODE::HISTORY);

    std::map<ACTION_TYPE, std::vector<double>> frames;
    // The entry is read before the click, because stepping back changes the index that finds it.
    // Aiming and pressing stay outside the timing.
    while (const auto entry = HistoryManager::GetHistory(HistoryManager::HistoryIndex() - 1)) {
        driver.Down(0, driver.Aim("PushButtonPrev"));
        frames[entry->ActionType].push_back(Milliseconds([&] { driver.Up(0); }));
    }
    if (PartsManager::TopLevelParts().size() != 1000) throw DriveError("the parts did not come back");
    return std::max(Median(frames.at(ACTION_TYPE::UPDATE)), Median(frames.at(ACTION_TYPE::DELETE)));
}

const RegisterFigure kDrag{
    {"editor_drag_frame_ms", "a frame while one of 1,000 parts is dragged", 2, [] { return DragFrame(1000); }}};
const RegisterFigure kGrowth{{"editor_frame_growth", "that over the same among 250", 4.5, DragFrameGrowth}};
const RegisterFigure kSelect{{"editor_select_ms", "the frame in which one of 1,000 is selected", 16, SelectFrame}};
const RegisterFigure kUndo{{"editor_undo_ms", "the frame of an undo step among 1,000", 16, UndoFrame}};

}  // namespace
