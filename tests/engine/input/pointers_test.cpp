/*
 * Feeds finger presses, text and driver commands to overlapping rectangles and compares the notes
 * they leave. A Pad is picker and handler in one: it offers its own object for pixels inside its
 * area, and the pick order decides between pads that overlap. The fixture lays front, a child of
 * back, over the corner of back, so a press at (50, 50) reaches front and one at (200, 50) reaches
 * back. Handlers write to the shared trace, which Take empties between the stages of a test.
 */
#include "engine/input/pointers.h"

#include "driver/commands.h"
#include "engine/input/event_system.h"
#include "engine/input/text_input.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// A rectangle of the screen that notes what happens to it.
struct Pad : Component, PointerHandler, PointerPicker, TextHandler {
    Pad(Trace* trace, Rect area, int order) : trace(trace), area(area), order(order) {}
    // The object's name leads the note, so one trace can tell several pads apart.
    void Note(std::string_view what) { trace->push_back(fmt::format("{} {}", object()->Name(), what)); }

    void OnCreate() override { Pointers::AddPicker(this); }
    // Null means that this pad has nothing at the pixel, which leaves the press to pads of a lower
    // order.
    Ref<Object> Pick(Vec2 pixel) const override { return area.Contains(pixel) ? object() : nullptr; }
    int PickOrder() const override { return order; }

    void OnPointerDown(const PointerEvent& event) override { Note(fmt::format("down {}", event.id)); }
    void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
    // A forced end arrives through the same method as a real release and differs just by the flag.
    void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up"); }
    void OnClick(const PointerEvent&) override {
        Note("click");
        if (onClick) onClick();
    }
    bool TakesDrag(const PointerEvent&) const override { return takesDrag; }

    void OnText(std::string_view text) override { Note(text); }
    void OnComposition(std::string_view text, int) override { Note(fmt::format("[{}]", text)); }
    void OnKey(EditKey, bool) override { Note("key"); }
    void OnBlur() override { Note("blur"); }

    Trace* trace;
    Rect area;
    int order;
    bool takesDrag = true;
    Action onClick;
};

const RegisterScene kEmpty{"PointersTestScene", [] {}};

class PointersTest : public EngineTest {
protected:
    // The pads hold a pointer to trace, so the driver has to go while trace still exists.
    ~PointersTest() override { driver.reset(); }
    Ref<Pad> AddPad(std::string name, Rect area, int order, Ref<Object> parent = {}) {
        return Object::Create(std::move(name), parent)->Add<Pad>(&trace, area, order);
    }
    Trace Take() { return std::exchange(trace, {}); }

    // The order of these members matters: the pads take the address of trace, and front needs back
    // to exist as its parent.
    Trace trace;
    Ref<EventSystem> events = Make<EventSystem>();
    Ref<Pad> back = AddPad("back", {{0, 0}, {500, 500}}, 0);
    Ref<Pad> front = AddPad("front", {{0, 0}, {100, 100}}, 1, back->object());
};

TEST_F(PointersTest, EachFingerStaysWithWhatItPressed) {
    driver->Down(0, {50, 50});
    driver->Down(1, {200, 50});
    // Two pixels are too little to begin a drag, so this move leaves no note. The next one reports
    // 100, from the press at 50 to 150, not the 98 since the last move.
    driver->Move(0, {52, 50});
    driver->Move(0, {150, 50});
    // The finger is now at 150, outside front, so front gets its release without a click. Finger 1
    // never moved, and back is clicked.
    driver->Up(0);
    driver->Up(1);
    EXPECT_THAT(trace,
                ElementsAre("front down 0", "back down 1", "front drag 100", "front up", "back up", "back click"));
}

TEST_F(PointersTest, EveryPressGetsOneReleaseAndAForcedOneClicksNothing) {
    const std::function<void(Ref<Pad>)> interruptions[] = {
        [](Ref<Pad> pad) { pad->object()->SetActive(false); },
        [](Ref<Pad> pad) { Destroy(pad); },
        [](Ref<Pad> pad) { Destroy(pad->object()->Parent()); },
        [](Ref<Pad>) { Pointers::CancelAll(); },
        [](Ref<Pad>) { EventSystem::Current()->object()->SetActive(false); },
        [](Ref<Pad> pad) {
            // The pad's own task destroys the pad's object, at the end of the frame and not
            // between two driver calls.
            pad->StartTask([](Ref<Pad> pad) -> Task {
                co_await EndOfFrame();
                Destroy(pad->object());
            }(pad));
        },
        [](Ref<Pad>) { Scenes::Load("PointersTestScene"); },
    };
    for (const auto& interrupt : interruptions) {
        // One of the interruptions switches the event system off, so each round switches it on
        // again.
        events->object()->SetActive(true);
        const auto pad = AddPad("pad", {{600, 0}, {700, 100}}, 2, Object::Create("Holder"));
        driver->Down(0, {650, 50});
        interrupt(pad);
        Frames();
        // The finger lifts after the pad has had its cancel; a second note here would break the
        // rule of one release for each press.
        driver->Up(0);
        // The pointer difference is the index of the interruption that failed.
        EXPECT_THAT(Take(), ElementsAre("pad down 0", "pad cancel")) << &interrupt - interruptions;
        Destroy(pad);
        Frames();
    }
}

TEST_F(PointersTest, AClickThatLocksInputCancelsTheOtherFingerInTheSameFrame) {
    front->onClick = [events = events] { events->object()->SetActive(false); };
    driver->Down(0, {50, 50});
    driver->Down(1, {200, 50});
    Take();
    // Goes to Pointers directly, and the driver lifts the other finger right after, so both
    // releases fall into one frame. The click of the first locks input before the second is
    // handled, which turns back's release into a cancel.
    Pointers::Release(0);
    driver->Up(1);
    // Input is still locked, so this tap must leave no note.
    driver->TapAt({50, 50});
    EXPECT_THAT(trace, ElementsAre("front up", "front click", "back cancel"));
}

TEST_F(PointersTest, ADragThatAHandlerDeclinesGoesToTheOneAbove) {
    front->takesDrag = false;
    driver->Drag({50, 50}, {70, 50}, 1);
    // The press moves to the parent as a whole: front is cancelled, and back gets a down of its
    // own before the full drag of 20. It ends without a click.
    EXPECT_THAT(trace, ElementsAre("front down 0", "front cancel", "back down 0", "back drag 20", "back up"));
}

TEST_F(PointersTest, TextGoesToTheFocusUntilAPressElsewhere) {
    TextInput::Focus(front);
    TextInput::Compose("せん", 2);
    TextInput::Type("線");
    driver->Down(0, {200, 50});
    TextInput::Type("lost");
    Frames();
    // The text being composed appears in brackets and the final text plain. The blur comes before
    // the new press is delivered, and "lost" reaches nobody.
    EXPECT_THAT(trace, ElementsAre("front [せん]", "front 線", "front blur", "back down 0"));
}

TEST_F(PointersTest, TheDriversCommandsTakeTheSameRoad) {
    for (const char* line : {"down 1 50 50", "move 1 60 50", "up 1", "wait back/front", "tap 200 50", "frames 2"})
        EXPECT_EQ(RunCommand(*driver, line), R"({"ok":true})") << line;
    // The drag of 10 ends inside front and still counts as a click, unlike the drag in the first
    // test that left the pad.
    EXPECT_THAT(Take(), ElementsAre("front down 1", "front drag 10", "front up", "front click", "back down 0",
                                    "back up", "back click"));
    EXPECT_THAT(RunCommand(*driver, "tree"), HasSubstr(R"("path":"back/front")"));

    // "ack/front" is the tail of "back/front", so a path compared by its ending alone would
    // wrongly match. The last line is well formed but has no focus to type into.
    for (const char* line : {"jump", "down 0 5", "wait ack/front", "stroke 1 2 3", "type bare", R"(type "no focus")"})
        EXPECT_THAT(RunCommand(*driver, line), HasSubstr(R"({"error":)")) << line;
    // Take emptied the trace before, so this shows that a refused command had no effect on the
    // pads.
    EXPECT_THAT(trace, IsEmpty());
}

}  // namespace
