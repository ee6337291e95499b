/*
 * Drives buttons, toggles, sliders, lists and dropdowns with simulated fingers and wheel, in
 * screen pixels with y pointing up. Handlers share one counter, so a test sees both missing and
 * surplus calls. Layout needs a frame before positions in a new list can be relied on, which is
 * why the list helper steps one.
 */
#include "engine/input/pointers.h"
#include "support/stage_test.h"

namespace {

using namespace theme;

class UiControlsTest : public StageTest {
protected:
    // The canvas is 640 units high on a screen of 720 pixels, so a drag of 90 pixels is 80 units.
    static constexpr float kPixelsPerUnit = 720.0f / 640;

    Handler Counted(std::string name = {}) {
        return {std::move(name), [this] { ++calls; }};
    }
    /// 300 high, with a thousand units of buttons named Row0 and on.
    Piece<ui::ScrollView> List() {
        const auto list = stage.root.ScrollList(0).Size({400, 300});
        for (int i = 0; i < 10; ++i) Box(list->content).Button(Counted(fmt::format("Row{}", i)), "").Height(100);
        Frames();
        return list;
    }

    int calls = 0;
};

TEST_F(UiControlsTest, AButtonClicksOnlyForItsOwnFingerLiftedOverIt) {
    const auto button = stage.root.Button(Counted("Go"), "");
    const Vec2 at = driver->Aim("Go");
    driver->Drag(at, at + Vec2(0, 200));
    EXPECT_EQ(calls, 0);

    driver->Down(0, at);
    driver->Down(1, at);
    // The second finger came down on a button already held by the first, so lifting it neither
    // clicks nor releases.
    driver->Up(1);
    EXPECT_EQ(button->CurrentState(), ui::Control::State::Pressed);
    driver->Up(0);
    EXPECT_EQ(calls, 1);

    stage.root.Button({}, "")->SetEnabled(false);
    driver->TapAt(at);
    EXPECT_EQ(calls, 1) << "a disabled control shields the one behind it";
}

TEST_F(UiControlsTest, ScaleAndRotationMoveWhatIsTouched) {
    const auto button = stage.root.Button(Counted("Go"), "");
    // The quarter turn makes the long side upright and the scale doubles it, so 200 pixels above
    // the centre is inside and 100 pixels to the side is not.
    button.object()->SetLocalTransform({.rotation = {90}, .scale = Vec3(2)});
    driver->TapAt({640 + 100, 360});
    EXPECT_EQ(calls, 0);
    driver->TapAt({640, 360 + 200});
    EXPECT_EQ(calls, 1);
}

TEST_F(UiControlsTest, ACopyDrivesItsOwnParts) {
    const auto toggle = stage.root.Toggle(Counted(), "");
    // The copy lies over the original, so the tap in the middle reaches the copy. Its mark must be
    // its own, not the original's.
    const auto copy = toggle.object()->Copy(stage.root.object())->Get<ui::Toggle>();
    driver->Tap("Canvas");
    EXPECT_TRUE(copy->IsOn() && copy->mark->IsActive());
    EXPECT_FALSE(toggle->IsOn() || toggle->mark->IsActive());
}

TEST_F(UiControlsTest, HandlersRunWhenCodeSetsAnotherValueOnly) {
    const auto toggle = stage.root.Toggle(Counted(), "");
    const auto slider = stage.root.Slider(Counted(), {0, 10});
    const auto dropdown = stage.root.Dropdown(Counted(), {"a", "b"});
    // The first round changes each control once, with 50 clamped to 10 and 7 to the last option.
    // The second sets the same values again and must add no calls.
    for (int round = 0; round < 2; ++round) {
        toggle->SetOn(true);
        slider->SetValue(50);
        dropdown->SetValue(7);
        EXPECT_EQ(calls, 3);
    }
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(dropdown->Caption(), "b");
}

TEST_F(UiControlsTest, SlidersFollowTheFingerInSteps) {
    const auto slider = stage.root.Slider(Counted(), {-2, 2, 0.01f});
    for (const float value : {0.3f, 0.33f, -1.57f, 0.0f}) {
        driver->Slide("Slider", value);
        // Comparing as text demands the float closest to the decimal, not a sum of steps such as
        // 0.32999998, and also tells -0 from 0.
        EXPECT_EQ(fmt::to_string(slider->Value()), fmt::to_string(value));
    }
    driver->TapAt({650, 360});
    EXPECT_EQ(slider->Value(), 0) << "touching the handle does not move it";
    driver->TapAt({slider.area()->ScreenRect().max.x - 1, 360});
    EXPECT_EQ(slider->Value(), 2);

    const auto upright = stage.root.VerticalSlider({}, {2, 15, 1}).Name("Upright").At(kLeft, {50, 0});
    driver->Slide("Upright", 11.2f);
    EXPECT_EQ(upright->Value(), 11);
}

TEST_F(UiControlsTest, ADragFromAButtonOrAcrossASliderScrolls) {
    const auto list = List();
    const auto slider = Box(list->content).Slider(Counted(), {});
    // Moves the slider up among the first rows, where it is in view.
    slider.object()->SetSiblingIndex(2);
    Frames();
    for (const char* start : {"Row1", "Slider"}) {
        list->SetPosition(1);
        const Vec2 at = driver->Aim(start);
        driver->Down(0, at);
        driver->Move(0, at + Vec2(0, 90));
        // Holding still before lifting lets the speed die down, so the list does not glide on past
        // the 80 units.
        Frames(30);
        driver->Up(0);
        Frames(30);
        EXPECT_NEAR(list->content->AnchoredPosition().y, 90 / kPixelsPerUnit, 0.01f) << start;
    }
    // Once the drag scrolls the list, the button must not click and the slider must not change.
    EXPECT_EQ(calls, 0);
}

TEST_F(UiControlsTest, AListGlidesOnAndSpringsBackFromItsEnds) {
    const auto list = List();
    float reported = 1;
    list->onScroll = [&](float position) { reported = position; };
    driver->Drag({640, 300}, {640, 380});
    const float released = list->Position();
    Frames(150);
    // Position 1 is the top and 0 the bottom, so gliding on lowers it.
    EXPECT_LT(list->Position(), released - 0.1f);
    EXPECT_EQ(reported, list->Position());

    list->SetPosition(1);
    EXPECT_EQ(reported, 1);
    driver->Drag({640, 500}, {640, 100});
    EXPECT_GT(list->Position(), 1);
    // The finger moved about 356 units, but beyond its end the list follows by less than 100.
    EXPECT_GT(list->content->AnchoredPosition().y, -100);
    Frames(90);
    EXPECT_EQ(list->Position(), 1);
}

TEST_F(UiControlsTest, WheelAndBarBringClippedRowsWithinReach) {
    const auto list = List();
    // Row3 starts 300 units down, just below the visible part, so its place on the screen must not
    // react.
    driver->TapAt(*Driver::PixelOf(*Object::Find("Row3")));
    EXPECT_EQ(calls, 0);
    driver->ScrollTo("Row9");
    EXPECT_EQ(list->Position(), 0);
    driver->Tap("Row9");
    EXPECT_EQ(calls, 1);

    const Vec2 thumb = driver->Aim("Thumb");
    // Dragging the thumb upwards past the end of the bar stops at the top.
    driver->Drag(thumb, thumb + Vec2(0, 300));
    EXPECT_EQ(list->Position(), 1);

    list->SetEnabled(false);
    driver->Drag({640, 300}, {640, 400});
    EXPECT_EQ(list->Position(), 1);
}

TEST_F(UiControlsTest, ADropdownOpensAtItsChoiceOverClipsAndOnTheScreen) {
    const Box window = stage.root.Child("Window", {300, 60}).Dock(kBottom);
    window.area()->clips = true;
    const auto dropdown = window.Dropdown(Counted());
    for (int i = 0; i < 20; ++i) dropdown->AddOption(fmt::format("曲{}", i));
    driver->Choose("Dropdown", "曲12");
    EXPECT_EQ(dropdown->Value(), 12);
    EXPECT_FALSE(dropdown->IsOpen());

    driver->Tap("Dropdown");
    // Options are 55 high, and the list opens scrolled so that the thirteenth comes first.
    EXPECT_NEAR(driver->Wait("Dropdown List/Viewport/Content")->Get<ui::Area>()->AnchoredPosition().y, 12 * 55, 0.01f);
    const auto behind = stage.root.Button(Counted(), "").At(kTopLeft, {120, -50});
    driver->TapAt(*Driver::PixelOf(*behind.object()));
    EXPECT_FALSE(Shows("Dropdown List"));
    // The one call came from choosing an option; the tap that closed the list must not reach the
    // button.
    EXPECT_EQ(calls, 1);
}

}  // namespace
