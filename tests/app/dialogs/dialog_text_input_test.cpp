/*
 * Checks the text dialog from its caller's side. The caller starts it with a text, polls IsEnd,
 * reads InputText and closes it; only one can be open at a time.
 */
#include "app/dialogs/dialog_text_input.h"

#include "support/stage_test.h"

namespace {

using DialogTextInputTest = StageTest;

TEST_F(DialogTextInputTest, OkOffersTheTextUntilTheCallerCloses) {
    ASSERT_TRUE(DialogTextInput::StartDialog(stage.root.area(), "古い"));
    EXPECT_FALSE(DialogTextInput::StartDialog(stage.root.area(), "other"));
    EXPECT_EQ(DialogTextInput::Instance()->m_TextField->text, "古い");
    driver->Fill("m_InputField", "新しい\n文");
    EXPECT_EQ(DialogTextInput::Instance()->m_TextField->text, "新しい\n文");

    driver->Tap("PushButtonOK");
    // OK only raises this flag. The dialog and its text stay until CloseDialog, and the text
    // remains readable while the dialog closes.
    EXPECT_TRUE(DialogTextInput::IsEnd());
    DialogTextInput::CloseDialog();
    EXPECT_FALSE(DialogTextInput::IsEnd());
    EXPECT_EQ(DialogTextInput::InputText(), "新しい\n文");
    Frames(10);
    EXPECT_FALSE(DialogTextInput::Instance());
    EXPECT_EQ(DialogTextInput::InputText(), "");
}

TEST_F(DialogTextInputTest, ThePreviewShowsEveryLineOfALongText) {
    DialogTextInput::StartDialog(stage.root.area(), "");
    driver->Fill("m_InputField", "一\n二\n三\n四\n五\n六\n七\n八 and a line that is longer than the window is wide");
    const ui::Text& preview = *DialogTextInput::Instance()->m_TextField;
    // Seven breaks make eight lines, so the long last one is not wrapped. The small margin allows
    // for rounding.
    EXPECT_EQ(preview.Layout().Lines().size(), 8u);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(preview.PreferredSize(), preview.area()->Size() + 0.01f)));
}

TEST_F(DialogTextInputTest, TakesTheKeyboardAndCancelConfirmsNothing) {
    DialogTextInput::StartDialog(stage.root.area(), "古い");
    Frames(15);
    // Typed without tapping the field first, so the dialog must have taken the focus itself.
    driver->Type("捨てる");
    driver->Tap("PushButtonCansel");
    driver->RunUntil([] {
        // Checked in each frame, since a polling caller would take a single true for a
        // confirmation.
        EXPECT_FALSE(DialogTextInput::IsEnd());
        return !DialogTextInput::Instance();
    });
    EXPECT_TRUE(DialogTextInput::StartDialog(stage.root.area(), ""));
}

}  // namespace
