#pragma once

#include "app/widgets/mode_screen.h"
#include "editor/history/history_step.h"
#include "engine/ui/control.h"

/// A button that clicks again and again while it is held.
class HistoryMoveButton final : public ui::Button {
public:
    void SetActive(bool _isActive);

    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnPointerExit() override { m_Pushed = false; }

    bool m_Pushed = false;
    /// The next repeat is counted from here.
    Duration m_PushTime{};
};

/// The screen on which the player steps back and forward through the undo list.
class HistoryModeUIManager final : public ModeScreen {
public:
    Ref<HistoryMoveButton> m_ButtonPrev, m_ButtonNext;
    Ref<ui::Text> m_HistoryNum;

    /// Shows the position, and the buttons that lead somewhere from it.
    static void CheckButtonView();

    void SetActive(bool _isActive) override;

    void PushButtonPrev() { Step(HISTORY_ACTION::PREV); }
    void PushButtonNext() { Step(HISTORY_ACTION::NEXT); }
    void PushBottonExit();

    void OnCreate() override { m_Instance = this; }

private:
    void Step(HISTORY_ACTION _action);

    static inline Ref<HistoryModeUIManager> m_Instance;
    /// The position when the screen was opened.
    int m_HistoryIndex = -1;
    /// It lasts while models or music load. The next step waits for it, or it would miss the parts to come.
    TaskHandle m_Step;
};
