#include "engine/input/keys.h"

#include "engine/input/event_system.h"
#include "engine/input/text_input.h"
#include "support/stage_test.h"

namespace {

class KeysTest : public StageTest {
protected:
    /// Presses the key as the keyboard does, for a text field and for the screen; whether the screen had it in the
    /// frame that followed.
    bool ScreenGets(Key key, EditKey asEdit) {
        TextInput::PressKey(asEdit);
        Keys::Press(key);
        Frames();
        return Keys::WasPressed(key);
    }
};

TEST_F(KeysTest, TheScreenHasEnterAndEscapeForAFrameUnlessAFieldTakesThemOrInputIsLocked) {
    const struct {
        Key key;
        EditKey asEdit;
    } keys[] = {{Key::Enter, EditKey::Enter}, {Key::Escape, EditKey::Escape}};
    const Ref<ui::TextField> field = stage.root.Field("hint", 10);
    const Ref<EventSystem> events = EventSystem::Current();
    for (const auto [key, asEdit] : keys) {
        EXPECT_TRUE(ScreenGets(key, asEdit));
        Frames();
        EXPECT_FALSE(Keys::WasPressed(key));

        driver->TapAt({640, 360});
        ASSERT_EQ(TextInput::Focused(), field);
        EXPECT_FALSE(ScreenGets(key, asEdit));
        EXPECT_FALSE(TextInput::Focused()) << "the field ends its editing";

        events->object()->SetActive(false);
        EXPECT_FALSE(ScreenGets(key, asEdit));
        events->object()->SetActive(true);
    }
}

}  // namespace
