/*
 * Remeasures its text only when the string differs from the last one measured, so an unchanged
 * frame costs one comparison.
 */
#include "app/widgets/multiline_text.h"

namespace velmor::physics::craft {

void MultilineText::OnCreate() {
    text = object()->Get<ui::Text>();
    layoutElement = object()->Get<ui::LayoutElement>();
}

void MultilineText::OnUpdate() {
    if (text->text == prevText) return;
    prevText = text->text;
    TextStyle style = text->style;
    style.wrapWidth = std::max(layoutElement->preferredWidth, 0.0f);
    // Three wrapped lines at size 20 give 60.
    layoutElement->preferredHeight = style.size * static_cast<float>(TextLayout(prevText, style).Lines().size());
}

}  // namespace velmor::physics::craft
