/*
 * Edits a string of code points and shows it through a label. Typing, pasting, deleting and
 * SetValue meet in Replace, which filters and inserts; MoveCaret then keeps the caret within the
 * text, and Show refreshes the label and scrolls the caret into view. An unfinished composition
 * stays apart from the stored text and is merely shown in place of the selection until it is
 * committed.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/render/painter.h"

namespace engine::ui {
namespace {

constexpr float kCaretWidth = 2;
constexpr std::chrono::milliseconds kBlink{530};

}  // namespace

/// The selection, the line under a composition and the caret, drawn over the label.
class TextField::Marks final : public Graphic {
public:
    explicit Marks(Ref<TextField> field) : m_field(field) {}

    void Draw(Painter& painter, const Rect&) const override {
        const TextField& field = *m_field;
        if (!field.IsFocused()) return;
        const TextLayout& layout = field.label->Layout();
        const bool composing = !field.m_composition.empty();
        const size_t begin = field.SelectionBegin();
        // The label shows the composition where the selection was, so the marked stretch has its
        // length, not the selection's.
        const size_t end = composing ? begin + field.m_composition.size() : field.SelectionEnd();
        for (size_t i = begin; i < std::min(end, layout.Characters().size()); ++i) {
            // A caret position is at the top of its line and y points up, so this is the bottom
            // left corner.
            const Vec2 corner = field.label->TopLeft() + layout.CaretPosition(i) - Vec2(0, layout.LineHeight());
            const Vec2 size(layout.Characters()[i].advance, composing ? kCaretWidth : layout.LineHeight());
            if (size.x > 0) painter.FillRect({corner, corner + size}, field.caretColor.WithAlpha(composing ? 1 : 0.3f));
        }
        // Even periods since the last move show the caret, so it stays visible right after each
        // keystroke.
        if ((Time::Now() - field.m_caretMovedAt) / kBlink % 2 == 0)
            painter.FillRect(field.CaretRect(), field.caretColor);
    }

private:
    Ref<TextField> m_field;
};

std::string TextField::Value() const { return EncodeUtf8(m_text); }

void TextField::SetValue(std::string_view utf8) {
    if (utf8 != Value()) Replace(0, m_text.size(), utf8);
}

void TextField::Focus() {
    TextInput::Focus(this);
    // Anchor at the start and caret at the end select the whole text; SelectAll relies on this
    // too.
    m_anchor = 0;
    MoveCaret(m_text.size(), true);
}

void TextField::OnCreate() {
    if (label && !label->object()->Get<Marks>()) label->object()->Add<Marks>(this);
}

void TextField::OnTap() {
    if (!IsFocused()) Focus();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press places the caret once the field has focus; the tap that gives focus selects
    // everything instead. During a composition the label's indices do not match the stored text.
    if (IsFocused() && m_composition.empty()) MoveCaret(IndexAt(event.position), false);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event) && IsFocused() && m_composition.empty()) MoveCaret(IndexAt(event.position), true);
}

bool TextField::OnWheel(Vec2 notches) {
    if (!multiline || !IsFocused() || notches.y == 0) return false;
    // Scrolls by moving the caret a line, since the view follows the caret.
    OnKey(notches.y > 0 ? EditKey::Up : EditKey::Down, false);
    return true;
}

void TextField::OnText(std::string_view utf8) { Replace(SelectionBegin(), SelectionEnd(), utf8); }

void TextField::OnComposition(std::string_view utf8, int caret) {
    m_composition = DecodeUtf8(utf8);
    m_compositionCaret = std::min<size_t>(std::max(caret, 0), m_composition.size());
    // Stays at the same index and keeps the selection, but restarts the blink and shows the
    // composition.
    MoveCaret(m_caret, true);
}

void TextField::OnKey(EditKey key, bool shift) {
    // While it converts, the keys are the input method's.
    if (!m_composition.empty()) return;
    switch (key) {
        case EditKey::Backspace:
        case EditKey::Delete:
            return Erase(key == EditKey::Delete);
        case EditKey::Enter:
            return multiline ? OnText("\n") : TextInput::Blur();
        case EditKey::Escape:
            return TextInput::Blur();
        case EditKey::SelectAll:
            return Focus();
        case EditKey::Copy:
        case EditKey::Cut:
            if (m_caret == m_anchor) return;
            Clipboard::SetText(EncodeUtf8(m_text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
            // Inserting nothing over the selection deletes it.
            if (key == EditKey::Cut) OnText("");
            return;
        case EditKey::Paste:
            if (const std::string pasted = Clipboard::Text(); !pasted.empty()) OnText(pasted);
            return;
        default:
            return MoveCaret(CaretAfter(key, shift), shift);
    }
}

void TextField::OnBlur() {
    // Commits an unfinished composition first, so that onEndEdit handlers read the complete text.
    if (!m_composition.empty()) OnText(EncodeUtf8(m_composition));
    Show();
    Notify(onEndEdit);
}

size_t TextField::IndexAt(Vec2 pixel) const {
    return label->Layout().IndexAt(label->area()->FromScreen(pixel) - label->TopLeft());
}

size_t TextField::CaretAfter(EditKey key, bool extend) const {
    const bool collapses = m_caret != m_anchor && !extend;
    // Subtracts 0 at the start, where the unsigned index would wrap around.
    if (key == EditKey::Left) return collapses ? SelectionBegin() : m_caret - (m_caret > 0);
    // May point one past the end; MoveCaret clamps it.
    if (key == EditKey::Right) return collapses ? SelectionEnd() : m_caret + 1;
    const TextLayout& layout = label->Layout();
    const float line = layout.LineHeight();
    // Aims at the middle of the line, so that a whole line up or down lands inside the
    // neighbouring one.
    const Vec2 caret = layout.CaretPosition(m_caret) - Vec2(0, line / 2);
    if (key == EditKey::Home) return layout.IndexAt({-1, caret.y});
    if (key == EditKey::End) return layout.IndexAt({layout.Size().x + line, caret.y});
    return layout.IndexAt(caret + Vec2(0, key == EditKey::Up ? line : -line));
}

void TextField::MoveCaret(size_t index, bool extend) {
    m_caret = std::min(index, m_text.size());
    if (!extend) m_anchor = m_caret;
    m_caretMovedAt = Time::Now();
    Show();
}

void TextField::Replace(size_t begin, size_t end, std::string_view utf8) {
    std::u32string added = DecodeUtf8(utf8);
    // A multiline field keeps line feeds but drops carriage returns, so pasted "\r\n" becomes one
    // break; otherwise both go.
    std::erase_if(added, [&](char32_t c) { return (c < U' ' || c == 0x7f) && !(multiline && c == U'\n'); });
    const std::u32string before = m_text;
    m_text.erase(begin, end - begin);
    // Counted after the erasure, so replaced characters free their room: with a limit of 10,
    // replacing 3 of 8 leaves room for 5. The inner min prevents an unsigned wrap when the text
    // already exceeds the limit.
    if (limit > 0) added = added.substr(0, limit - std::min(limit, m_text.size()));
    m_text.insert(begin, added);
    // Must precede MoveCaret, whose Show would otherwise display the composition again beside the
    // text just inserted.
    m_composition.clear();
    MoveCaret(begin + added.size(), false);
    if (m_text != before) Notify(onChange);
}

void TextField::Erase(bool forward) {
    // Without a selection, selects the neighbouring character first. At either end of the text the
    // selection stays empty and nothing changes.
    if (m_caret == m_anchor) MoveCaret(CaretAfter(forward ? EditKey::Right : EditKey::Left, true), true);
    OnText("");
}

void TextField::Show() {
    std::u32string shown = m_text;
    if (!m_composition.empty()) shown.replace(SelectionBegin(), SelectionEnd() - SelectionBegin(), m_composition);
    label->text = EncodeUtf8(shown);
    label->fit = multiline ? Text::Fit::Wrap : Text::Fit::Overflow;
    label->verticalAlign = multiline ? 1 : 0.5f;
    if (placeholder) placeholder->SetActive(shown.empty());
    if (!IsFocused()) return label->area()->SetAnchoredPosition(Vec2(0));
    // Scrolling moves the label, so it comes before the caret's screen area is passed on.
    ScrollToCaret();
    TextInput::SetCaretArea(label->area()->ToScreen().Bounds(CaretRect()));
}

void TextField::ScrollToCaret() {
    const Ref<Area> sheet = label->area();
    const Rect view = sheet->LocalRect();
    const Rect caret = CaretRect();
    // Counts the caret's width as well, or a caret behind the last character would be cut off.
    const Vec2 hidden = glm::max(label->PreferredSize() + Vec2(kCaretWidth, 0) - view.Size(), 0.0f);
    // Moves the sheet just far enough to bring the caret inside. For a view from 0 to 200 and a
    // caret from 298 to 300, a sheet at 0 goes to -100; the clamp below keeps it from moving past
    // the text's ends.
    const Vec2 shift = glm::min(glm::max(sheet->AnchoredPosition(), view.min - caret.min), view.max - caret.max);
    sheet->SetAnchoredPosition(multiline ? Vec2(0, std::clamp(shift.y, 0.0f, hidden.y))
                                         : Vec2(std::clamp(shift.x, -hidden.x, 0.0f), 0));
}

Rect TextField::CaretRect() const {
    const TextLayout& layout = label->Layout();
    const Vec2 top = label->TopLeft() + layout.CaretPosition(ShownCaret());
    return {top - Vec2(0, layout.LineHeight()), top + Vec2(kCaretWidth, 0)};
}

}  // namespace engine::ui
