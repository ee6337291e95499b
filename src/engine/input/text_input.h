#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class EditKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// A second base for the component that has the keyboard.
class TextHandler {
public:
    /// Finished text, typed or converted; it replaces any composition.
    virtual void OnText(std::string_view utf8) = 0;
    /// What the input method is still converting, with its caret in characters; empty when that ends.
    virtual void OnComposition(std::string_view utf8, int caret) = 0;
    virtual void OnKey(EditKey key, bool shift) = 0;
    /// The keyboard was taken away: by Blur, by another handler, by a press elsewhere, or because this one is no
    /// longer live.
    virtual void OnBlur() = 0;

protected:
    ~TextHandler() = default;
};

/// The keyboard and the input method, which serve one text handler at a time.
class TextInput {
public:
    /// `handler` must be a TextHandler.
    static void Focus(Ref<Component> handler);
    static void Blur();
    static Ref<Component> Focused();
    /// Where the caret is, in screen pixels; the input method shows its candidates there.
    static void SetCaretArea(const Rect& area);

    /// What a device reports. It is queued, and delivered in the next frame's input phase unless input is locked.
    static void Type(std::string utf8);
    static void Compose(std::string utf8, int caret);
    static void PressKey(EditKey key, bool shift = false);

    /// For the application.
    static void Deliver();
};

/// The system's clipboard.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& utf8);
};

}  // namespace engine
