#pragma once

#include "engine/prelude.h"
#include "engine/ui/control.h"

/// The plate of a main button.
inline constexpr Color kUsableButtonColor{1, 0.5f, 1, 0.5f};

/// Greys a dialog's main button or gives it its colour back. It still takes taps: its handler must ignore them.
inline void ShowUsable(Ref<ui::Button> button, Ref<ui::Text> caption, bool usable) {
    button->graphic->color = usable ? kUsableButtonColor : Color{0.5f, 0.5f, 0.5f, 0.5f};
    caption->color = {1, 1, 1, usable ? 1 : 0.25f};
}
