#pragma once

#include "engine/input/text_input.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// Editable text. The first tap takes the keyboard and selects all; later ones place the caret, and a drag selects.
class TextField : public Control, public TextHandler {
public:
    /// After every change, also by code. What an input method is still converting is not yet part of the value.
    Action onChange;
    /// When the keyboard is given up.
    Action onEndEdit;
    /// In characters; 0 for none.
    size_t limit = 0;
    /// Enter starts a new line instead of ending the editing.
    bool multiline = false;
    /// Left-aligned, filling a clipping parent.
    Ref<Text> label;
    /// Active while there is nothing to show.
    Ref<Object> placeholder;
    Color caretColor;

    std::string Value() const;
    /// Cut to the limit, and without the control characters that could not have been typed.
    void SetValue(std::string_view utf8);
    bool IsFocused() const { return TextInput::Focused().get() == this; }
    /// Takes the keyboard and selects all.
    void Focus();

    State CurrentState() const override { return IsFocused() ? State::Pressed : Control::CurrentState(); }
    void OnCreate() override;
    void OnLateUpdate() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent&) const override { return IsFocused(); }
    bool OnWheel(Vec2 notches) override;

    void OnText(std::string_view utf8) override;
    void OnComposition(std::string_view utf8, int caret) override;
    void OnKey(EditKey key, bool shift) override;
    void OnBlur() override;

protected:
    void OnTap() override;

private:
    class Marks;

    size_t SelectionBegin() const { return std::min(m_caret, m_anchor); }
    size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    /// Among the characters shown, where a composition stands in place of the selection.
    size_t ShownCaret() const { return m_composition.empty() ? m_caret : SelectionBegin() + m_compositionCaret; }
    size_t IndexAt(Vec2 pixel) const;
    size_t CaretAfter(EditKey key, bool extend) const;
    void MoveCaret(size_t index, bool extend);
    void Replace(size_t begin, size_t end, std::string_view utf8);
    void Erase(bool forward);
    void Show();
    void ScrollToCaret();
    Rect CaretRect() const;

    std::u32string m_text, m_composition;
    /// The selection lies between the two.
    size_t m_caret = 0, m_anchor = 0;
    size_t m_compositionCaret = 0;
    Duration m_caretMovedAt{};
};

}  // namespace engine::ui
