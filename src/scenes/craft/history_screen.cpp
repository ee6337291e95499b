/*
 * Builds the screen that walks through the edit history: an exit button at the top of the right
 * column, and below it the two step buttons with a counter between them.
 */
#include "editor/history/history_mode_ui_manager.h"
#include "scenes/craft/mode_screens.h"

using namespace theme;

namespace {

// Makes the box by hand because the button has to be a HistoryMoveButton, which the screen then
// keeps as its previous or next step.
Ref<HistoryMoveButton> AddStepButton(const Box& side, float y, Handler handler, const char* icon, const char* caption) {
    const auto button = side.Child("Button", Vec2(kIconButtonSize)).At(kMiddle, {0, y}).Add<HistoryMoveButton>();
    DressIconButton(button, std::move(handler), icon, caption);
    return button;
}

}  // namespace

Ref<ModeScreen> BuildHistoryScreen(const Stage& stage) {
    const auto [history, root, left, right] = AddModeScreen<HistoryModeUIManager>(stage);
    // The parts cannot be selected here, so they should not answer a press either.
    root.area()->solid = true;
    AddModeHint(root, "編集を1つずつ戻せます（長押しで連続）");

    right.IconButton(BIND(history, PushBottonExit), "check", "完了", kPink).At(kMiddle, {0, kBandTop});
    history->m_ButtonPrev = AddStepButton(right, 64, BIND(history, PushButtonPrev), "step_undo", "戻す");
    // Blank when built. At 32 high it reaches 16 either side of the middle, between the steps at
    // 64 and -64.
    FIELD(history, m_HistoryNum) =
        right.Label("", {kBodySize, kWhite, TextAlign::Center, true}).Size({kIconButtonSize, 32}).At(kMiddle);
    history->m_ButtonNext = AddStepButton(right, -64, BIND(history, PushButtonNext), "step_redo", "やり直す");
    return history;
}
