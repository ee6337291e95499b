/*
 * Draws a text at its object, laying it out only when needed: both the bounds and the drawing go
 * through LocalBounds, which builds a new layout once the text or style differs from the last one
 * used.
 */
#include "engine/render/text_renderer.h"

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace engine {

Rect TextRenderer::Bounds() const { return object()->WorldMatrix().Bounds(LocalBounds()); }

void TextRenderer::Draw(Painter& painter) const {
    const Rect box = LocalBounds();
    painter.SetTransform(object()->WorldMatrix());
    // A layout starts at its top left and runs downward, hence the least x with the greatest y.
    painter.DrawText(m_layout, {box.min.x, box.max.y}, color);
}

Rect TextRenderer::LocalBounds() const {
    if (text != m_laidOutText || style != m_laidOutStyle) {
        m_layout = TextLayout(text, style);
        m_laidOutText = text;
        m_laidOutStyle = style;
    }
    return {-anchor * m_layout.Size(), (1.0f - anchor) * m_layout.Size()};
}

}  // namespace engine
