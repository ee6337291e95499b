/*
 * Draws sprites and text into an area's rectangle. Image picks between a fill, a sliced sprite and
 * an undistorted one. Text keeps its last layout with the request that produced it, and Draw,
 * TopLeft and PreferredSize go through Layout(), which sets the text anew when the request
 * differs.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/render/painter.h"

namespace engine::ui {
namespace {

constexpr float kSmallestShare = 0.7f;

TextLayout Shrunk(const std::string& text, TextStyle style, float width) {
    TextLayout full(text, style);
    if (full.Size().x <= width) return full;
    // For a width of 100, a line of 125 gives 0.8 and is merely shrunk; one of 200 gives 0.5, so
    // the type stops at 0.7 and the line is cut.
    const float share = width / full.Size().x;
    style.size *= std::max(share, kSmallestShare);
    TextLayout small(text, style);
    if (share >= kSmallestShare) return small;

    std::u32string shown;
    for (const TextLayout::Line& line : small.Lines()) {
        const bool cut = line.width > width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = small.Characters()[i];
            // Keeps one type size free at the end for the ellipsis.
            const bool fits = character.pen.x - line.left + character.advance + style.size <= width;
            if (character.code != U'\n' && (!cut || fits)) shown += character.code;
        }
        if (cut) shown += U'…';
        if (&line != &small.Lines().back()) shown += U'\n';
    }
    return {EncodeUtf8(shown), style};
}

TextLayout Scaled(const std::string& text, TextStyle style, Vec2 room) {
    TextLayout full(text, style);
    const Vec2 size = full.Size();
    // The lower bound on the size avoids a division by zero for empty text.
    const float share = std::min({1.0f, room.x / std::max(size.x, 1e-6f), room.y / std::max(size.y, 1e-6f)});
    if (share >= 1) return full;
    style.size *= share;
    return {text, style};
}

}  // namespace

void Image::Draw(Painter& painter, const Rect& rect) const {
    const Rect box = rect.Grown(outset);
    // Written as a negation so that NaN sizes are turned away too.
    if (!(box.Size().x > 0 && box.Size().y > 0)) return;
    if (!sprite) return painter.FillRect(box, color);
    if (!keepsShape) return painter.DrawSliced(*sprite, box, Sprite::kPixelsPerUnit, color);
    const Vec2 room = box.Size() / sprite->Size();
    painter.DrawSprite(*sprite, Rect::Around(box.Center(), sprite->Size() * std::min(room.x, room.y)), color);
}

const TextLayout& Text::Layout() const {
    const Vec2 size = area()->Size();
    // A dimension that the fit ignores counts as 0, so a change in it does not cause a new layout.
    const Vec2 room(fit == Fit::Overflow ? 0 : size.x, fit == Fit::Scale ? size.y : 0);
    if (room == m_laidOut.room && fit == m_laidOut.fit && text == m_laidOut.text && style == m_laidOut.style)
        return m_layout;
    m_laidOut = {text, style, fit, room};
    TextStyle used = style;
    used.wrapWidth = fit == Fit::Wrap ? room.x : 0;
    if (fit == Fit::Scale && room.x > 0 && room.y > 0) return m_layout = Scaled(text, used, room);
    return m_layout = fit == Fit::Shrink && room.x > 0 ? Shrunk(text, used, room.x) : TextLayout(text, used);
}

Vec2 Text::TopLeft() const {
    const Rect rect = area()->LocalRect();
    const Vec2 spare = rect.Size() - Layout().Size();
    const float across = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    // Spare room turns negative when the text is larger than the area; centred text then sticks
    // out equally on both sides.
    return {rect.min.x + spare.x * across, rect.max.y - spare.y * (1 - verticalAlign)};
}

void Text::Draw(Painter& painter, const Rect&) const { painter.DrawText(Layout(), TopLeft(), color); }

}  // namespace engine::ui
