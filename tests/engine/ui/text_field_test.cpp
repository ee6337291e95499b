/*
 * Types, pastes, composes and points into a text field placed at the middle of the screen. Keys
 * and text are queued first and take effect in the frame that follows, so several keys in one call
 * are handled together in order. Counters record change and end notifications.
 */
#include "support/stage_test.h"

namespace {

using enum EditKey;

class TextFieldTest : public StageTest {
protected:
    Ref<ui::TextField> Focused(std::string_view text, size_t limit = 0, int lines = 1) {
        const Ref<ui::TextField> field = stage.root.Field("hint", limit, lines);
        // Set before the handlers are attached, so the initial text is not counted as a change.
        field->SetValue(text);
        field->onChange = [this] { ++changes; };
        field->onEndEdit = [this] { ++ends; };
        driver->TapAt({640, 360});
        return field;
    }
    void Keys(const std::vector<EditKey>& keys, bool shift = false) {
        for (const EditKey key : keys) TextInput::PressKey(key, shift);
        Frames();
    }
    void Text(std::string text) {
        TextInput::Type(std::move(text));
        Frames();
    }

    int changes = 0, ends = 0;
};

TEST_F(TextFieldTest, KeysEditWholeCharacters) {
    const auto field = Focused("");
    const struct {
        std::vector<EditKey> keys;
        const char* result;
    } cases[] = {{{}, "*"},
                 {{Left}, "*あいう\nえお"},
                 {{Right, Backspace}, "あいう\nえ*"},
                 {{Left, Backspace, Left, Delete}, "*いう\nえお"},
                 {{Right, Right, Delete, Up}, "あい*う\nえお"},
                 {{Left, End}, "あいう*\nえお"},
                 {{Left, Down, End, Home, Enter}, "あいう\n\n*えお"}};
    field->multiline = true;
    for (const auto& [keys, result] : cases) {
        field->SetValue("あいう\nえお");
        Keys({SelectAll});
        Keys(keys);
        Text("*");
        EXPECT_EQ(field->Value(), result);
    }
}

TEST_F(TextFieldTest, PasteRespectsTheLimitAndTheSingleLine) {
    const auto field = Focused("あいう", 6);
    Keys({End});
    Keys({Left, Left}, true);
    // Leaves the caret between the pasted characters and the last one.
    Keys({Cut, Home, Paste});
    EXPECT_EQ(field->Value(), "いうあ");
    Clipboard::SetText("1\r\n2\t345");
    Keys({Paste, Paste});
    // Line breaks and the tab are dropped, and the limit of 6 leaves room for three of the five
    // digits. The second paste finds no room, so the changes are the cut and two pastes.
    EXPECT_EQ(field->Value(), "いう123あ");
    EXPECT_EQ(changes, 3);
    Keys({Enter});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(TextFieldTest, ACompositionShowsInPlaceUntilItIsCommitted) {
    const auto field = Focused("AB");
    Keys({Home, Right});
    TextInput::Compose("めいろ", 3);
    // While a composition is open, these keys belong to it and must not edit the field or end it.
    Keys({Backspace, Enter});
    EXPECT_EQ(field->label->text, "AめいろB");
    EXPECT_EQ(changes + ends, 0);
    Text("迷路");
    EXPECT_EQ(field->Value(), "A迷路B");

    // The caret index lies far beyond the single character and must be tolerated.
    TextInput::Compose("だ", 99);
    driver->TapAt({10, 10});
    EXPECT_EQ(field->Value(), "A迷路だB") << "a press elsewhere keeps what was typed";
    EXPECT_EQ(ends, 1);
}

TEST_F(TextFieldTest, ThePointerPlacesTheCaretAndSelects) {
    const auto field = Focused("あいうえお");
    const auto before = [&](size_t index) {
        const ui::Text& label = *field->label;
        // Slightly right of the caret and 10 below the top of the line, so the point falls inside
        // the line and still nearest to that index.
        return label.area()->ToScreen().Point(label.TopLeft() + label.Layout().CaretPosition(index) + Vec2(2, -10));
    };
    driver->Drag(before(1), before(4));
    Text("-");
    driver->TapAt(before(1));
    Text("+");
    // The drag selected the three middle characters and the dash replaced them; the plus then went
    // in after the first.
    EXPECT_EQ(field->Value(), "あ+-お");
    EXPECT_FALSE(Shows(Showing("hint")));
    driver->Fill("Field", "");
    EXPECT_TRUE(Shows(Showing("hint")));
}

TEST_F(TextFieldTest, LongTextScrollsToTheCaret) {
    for (const int lines : {1, 3}) {
        const auto field = Focused(std::string(200, 'm'), 0, lines);
        const ui::Text& label = *field->label;
        // Grown a little to allow for rounding at the edge.
        const Rect view = label.area()->Parent()->ScreenRect().Grown(0.1f);
        for (const auto& [key, index] : {std::pair(Right, 200), std::pair(Left, 0)}) {
            Keys({SelectAll, key});
            const Vec2 caret = label.TopLeft() + label.Layout().CaretPosition(index) - Vec2(0, 10);
            EXPECT_TRUE(view.Contains(label.area()->ToScreen().Point(caret))) << lines << " " << index;
        }
        // Frees the middle of the screen for the next field, which is focused by a tap there.
        Destroy(field->object());
        Frames();
    }
}

TEST_F(TextFieldTest, AScrolledFieldShowsOnlyWholeLines) {
    const auto field = Focused("1\n2\n3\n4\n5", 0, 3);
    Keys({SelectAll, Right});
    const ui::Text& label = *field->label;
    const float line = label.Layout().LineHeight();
    const float top = label.area()->AnchoredPosition().y / line;
    const float bottom = top + label.area()->LocalRect().Size().y / line;
    EXPECT_NEAR(top, 2, 1e-3f);
    EXPECT_NEAR(bottom, 5, 1e-3f);
}

}  // namespace
