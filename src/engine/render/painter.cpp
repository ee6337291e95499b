/*
 * Turns rectangles, sprites, lines and text into the vertices, indices and batches of a DrawList,
 * in pixels of the surface. The drawing methods tint the colour, pick a texture through Use and
 * then append vertices and faces. That order matters, because indices count from the start of the
 * current batch and Use may open a new one. Solid shapes take a white texel of the atlas, so they
 * can share a batch with pictures on the same page. Soft edges are made of extra vertices with
 * zero alpha.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

constexpr Vec2 kWhiteUv(Atlas::kWhite);

/// Text is rasterised at its exact size up to this many pixels an em, and in steps above.
constexpr float kMaxExactEm = 64;
// Larger text stretches glyphs of this size.
constexpr float kMaxEm = 256;

// Keeps the colour, so that an edge fades in opacity alone and does not darken.
Pixel Transparent(Pixel color) { return {color.r, color.g, color.b, 0}; }

// The share must lie between 0 and 1, or the result may not fit a byte.
Pixel Blend(Pixel from, Pixel to, float share) {
    const auto mix = [&](float a, float b) { return static_cast<uint8_t>(std::lrint(a + (b - a) * share)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// A quarter turn that keeps the length: (1, 0) becomes (0, 1).
Vec2 Normal(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

/// A line as a band of cross-sections in pixels. Each has four vertices: a solid core between two edges that fade out
/// over one pixel.
class Painter::Stroke {
public:
    // A width of 3 gives a core reaching 1 from the middle and edges ending at 2, so that half the
    // opacity falls at 1.5. A width of 0.5 has no core and a coverage of 0.5.
    Stroke(Painter& painter, float width)
        : m_painter(painter), m_core(std::max(width - 1, 0.0f) / 2), m_coverage(std::min(width, 1.0f)) {}

    /// A line thinner than a pixel is drawn one pixel wide and fainter.
    void SetColor(Pixel color) {
        m_color = color;
        m_color.a = static_cast<uint8_t>(color.a * m_coverage);
    }

    // The normal may be longer than 1, which is how Corner widens a mitre.
    void Across(Vec2 point, Vec2 normal) { Section(point, normal, -normal); }

    void Corner(Vec2 point, Vec2 in, Vec2 out) {
        // The cosine of the turn, as both directions have length 1. Dividing by 1 plus it gives
        // the mitre's length: 1.41 for a right angle, and 2 at the limit of -0.5.
        const float straightness = glm::dot(in, out);
        if (straightness > -0.5f) {
            Across(point, Normal(in + out) / (1 + straightness));
        } else {
            // A mitre would stick out far here.
            Cap(point, in, false);
            // Makes the next section begin a new band instead of joining the cap. The cap's round
            // end fills the outside of the turn.
            m_started = false;
            Across(point, Normal(out));
        }
    }

    void Cap(Vec2 point, Vec2 direction, bool isStart) {
        // Wider lines get finer caps: a core of 0 takes 1 step, of 1 takes 2, and of 64 or more
        // takes 12. Limiting the core first keeps the cast in range for a huge width.
        const int steps = std::clamp(static_cast<int>(std::sqrt(std::min(m_core, 64.0f)) * 1.5f + 1), 1, 12);
        for (int i = 0; i <= steps; ++i) {
            // A start runs from -90 degrees to 0 and an end from 0 to 90. At the outermost step
            // both sides meet in the tip; at 0 the section has the line's full width and joins the
            // band.
            const float angle =
                std::numbers::pi_v<float> / 2 * static_cast<float>(isStart ? i - steps : i) / static_cast<float>(steps);
            const Vec2 along = direction * std::sin(angle);
            const Vec2 aside = Normal(direction) * std::cos(angle);
            Section(point, along + aside, along - aside);
        }
    }

private:
    void Section(Vec2 point, Vec2 left, Vec2 right) {
        // Counted within the current batch, so nothing may call Use while a stroke is being drawn.
        const int first = m_painter.NextVertex();
        const DrawList::Vertex section[] = {{point + left * (m_core + 1), Transparent(m_color), kWhiteUv},
                                            {point + left * m_core, m_color, kWhiteUv},
                                            {point + right * m_core, m_color, kWhiteUv},
                                            {point + right * (m_core + 1), Transparent(m_color), kWhiteUv}};
        for (const DrawList::Vertex& vertex : section) m_painter.m_list.vertices.push_back(vertex);
        if (std::exchange(m_started, true)) {
            // Three strips join this section to the one before: edge, core, edge. With first at 8
            // they are 4-5-9-8, 5-6-10-9 and 6-7-11-10.
            for (int i = first; i < first + 3; ++i) m_painter.AddFace(i - 4, i - 3, i + 1, i);
        }
    }

    Painter& m_painter;
    float m_core;  ///< Half the width of the solid part.
    float m_coverage;
    Pixel m_color;
    bool m_started = false;
};

Painter::Painter(DrawList& list, const Affine& worldToPixels, const Rect& viewport)
    : m_list(list), m_worldToPixels(worldToPixels), m_clips{viewport} {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Reset();
}

// Drops the clips that the last renderer left behind, but not the viewport at the bottom, which
// IsClipped and DrawSprite rely on.
void Painter::Reset() {
    m_toPixels = m_worldToPixels;
    m_tint = {};
    while (m_clips.size() > 1) PopClip();
}

void Painter::PushClip(const Rect& rect) {
    const Rect pixels = ToPixels(rect);
    const Vec2 min = glm::max(glm::round(pixels.min), m_clips.back().min);
    // Never larger than the clip around it, and never inside out. A clip from 120 to 150 within
    // one from 0 to 100 becomes 120 to 120, which is empty, so IsClipped rejects whatever follows.
    m_clips.push_back({min, glm::max(min, glm::min(glm::round(pixels.max), m_clips.back().max))});
    m_clipChanged = true;
}

// Must match a PushClip: the viewport has to stay.
void Painter::PopClip() {
    m_clips.pop_back();
    m_clipChanged = true;
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Pixel tinted = Tinted(color);
    const Rect pixels = ToPixels(rect);
    if (tinted.a == 0 || IsClipped(pixels)) return;
    UseWhite();
    const int first = NextVertex();
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The face may come before its vertices, because both branches below append these four corners
    // first.
    AddFace(first, first + 1, first + 2, first + 3);

    if (IsUpright()) {
        // Whole pixels give sharp edges, and a hairline never vanishes between two rows.
        const Rect& clip = m_clips.back();
        // A bar from 10.2 to 10.4 rounds to 10 on both sides and is then widened to end at 11.
        const Vec2 min = glm::round(pixels.min);
        const Vec2 max = glm::max(glm::round(pixels.max), min + 1.0f);
        for (const Vec2 corner : corners) {
            const Vec2 position(corner.x < 0 ? min.x : max.x, corner.y < 0 ? min.y : max.y);
            // The corners can be moved to the clip freely, as a single white texel has no picture
            // to distort.
            m_list.vertices.push_back({glm::clamp(position, clip.min, clip.max), tinted, kWhiteUv});
        }
        return;
    }

    const Vec2 halfPixel = 0.5f / Density();
    const Vec2 centre = rect.Center();
    // Half a pixel inside the true edge, while the outer ring lies half a pixel outside, so the
    // edge falls at half opacity. At 2 pixels a unit, a width of 10 gives a core of 4.75 and a
    // ring of 5.25 from the centre.
    const Vec2 core = glm::max(rect.Size() / 2.0f - halfPixel, 0.0f);
    for (const Vec2 corner : corners) m_list.vertices.push_back({ToPixels(centre + corner * core), tinted, kWhiteUv});
    for (const Vec2 corner : corners)
        m_list.vertices.push_back(
            {ToPixels(centre + corner * (core + 2.0f * halfPixel)), Transparent(tinted), kWhiteUv});
    // Joins each side of the core to the same side of the ring. The remainder leads the last
    // corner back to the first.
    for (int i = 0; i < 4; ++i) AddFace(first + i, first + 4 + i, first + 4 + (i + 1) % 4, first + (i + 1) % 4);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const Pixel tinted = Tinted(color);
    if (tinted.a == 0 || IsClipped(ToPixels(rect))) return;
    // The first clip is the whole viewport, so the request does not depend on clips pushed since.
    const TextureRegion region = sprite.RegionFor(rect.Size() * Density(), m_clips.front().Size().y);
    // Without a texture the plain colour is passed on, since FillRect tints it itself.
    if (region.texture)
        AddRegion(region, rect, tinted);
    else
        FillRect(rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    if (low + high == Vec2(0) || borderScale <= 0) return DrawSprite(sprite, rect, color);
    const Pixel tinted = Tinted(color);
    if (tinted.a == 0 || IsClipped(ToPixels(rect))) return;

    // In a rectangle too small for it the border shrinks, keeping its shape.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});
    // Asks for the size at which the borders appear, not that of the rectangle, whose middle is
    // merely stretched.
    const TextureRegion region = sprite.RegionFor(sprite.Size() * scale * Density(), m_clips.front().Size().y);
    if (!region.texture) return FillRect(rect, color);

    // Texture rows run downwards, so the lower edge has the larger v. That makes uvPerUnit
    // negative in y, which is why the rim below takes its absolute value.
    const Vec2 uvMin(region.topLeft.x, region.bottomRight.y);
    const Vec2 uvMax(region.bottomRight.x, region.topLeft.y);
    const Vec2 uvPerUnit = (uvMax - uvMin) / sprite.Size();
    const Vec2 rim = region.rim / glm::abs(uvPerUnit);
    // Four cuts along each axis bound nine pieces, and the uvs below belong to the same cuts. The
    // corners keep their scale while the middle takes up the rest. The rim adds a margin on the
    // outside.
    const Vec2 cuts[] = {rect.min - rim * scale, rect.min + low * scale, rect.max - high * scale,
                         rect.max + rim * scale};
    const Vec2 uvs[] = {uvMin - rim * uvPerUnit, uvMin + low * uvPerUnit, uvMax - high * uvPerUnit,
                        uvMax + rim * uvPerUnit};
    Use(*region.texture);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, {uvs[x].x, uvs[y + 1].y},
                    {uvs[x + 1].x, uvs[y].y}, tinted);
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color color) {
    if (!IsClipped(ToPixels(rect))) AddRegion({.texture = &texture}, rect, Tinted(color));
}

void Painter::DrawLine(std::span<const Vec2> points, const LineStyle& style, const Affine& placement) {
    // Points within a hundredth of a pixel count as one, since a segment without length has no
    // direction to normalise.
    const auto areApart = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) > 1e-4f; };
    m_path.clear();
    for (const Vec2 point : points) {
        if (const Vec2 pixel = ToPixels(placement.Point(point)); m_path.empty() || areApart(pixel, m_path.back()))
            m_path.push_back(pixel);
    }
    // The scale comes from the painter's own transform and not from `placement`, which so moves
    // the points without changing the width.
    const float width = style.width * std::sqrt(std::abs(m_toPixels.Determinant()));
    // One point is enough for a dot if the caps are round. The negated comparison also refuses a
    // width that is not a number.
    if (m_path.size() < (style.roundCaps ? 1u : 2u) || !(width > 0)) return;
    const bool closed = style.loop && m_path.size() > 2;
    // Repeats the first point at the end, unless the caller already did, so that the last segment
    // leads back to it.
    if (closed && areApart(m_path.front(), m_path.back())) m_path.push_back(m_path.front());

    const size_t last = m_path.size() - 1;
    const auto directionFrom = [&](size_t i) { return glm::normalize(m_path[i + 1] - m_path[i]); };
    const Pixel startColor = Tinted(style.startColor);
    const Pixel endColor = Tinted(style.endColor);
    UseWhite();
    Stroke stroke(*this, width);
    stroke.SetColor(startColor);

    // A single point has no direction; with any one, its two caps make a full disc.
    Vec2 direction = last > 0 ? directionFrom(0) : Vec2(1, 0);
    if (closed)
        stroke.Corner(m_path[0], directionFrom(last - 1), direction);
    else if (style.roundCaps)
        stroke.Cap(m_path[0], direction, true);
    else
        stroke.Across(m_path[0], Normal(direction));

    for (size_t i = 1; i < last; ++i) {
        const Vec2 next = directionFrom(i);
        // Blended by the number of the point, not by length: of five points, the second is a
        // quarter of the way.
        stroke.SetColor(Blend(startColor, endColor, static_cast<float>(i) / static_cast<float>(last)));
        // Passes on the old direction and keeps the new one for the next corner.
        stroke.Corner(m_path[i], std::exchange(direction, next), next);
    }

    // A closed line ends with the same corner as it began with, so the band meets itself without a
    // gap.
    stroke.SetColor(endColor);
    if (closed)
        stroke.Corner(m_path[last], direction, directionFrom(0));
    else if (style.roundCaps)
        stroke.Cap(m_path[last], direction, false);
    else
        stroke.Across(m_path[last], Normal(direction));
}

void Painter::DrawText(const TextLayout& layout, Vec2 topLeft, Color color) {
    const TextStyle& style = layout.Style();
    const Pixel tinted = Tinted(color);
    const Vec2 density = Density();
    const float em = style.size * std::max(density.x, density.y);
    // Text smaller than one pixel an em is left out, as is a size that is not a number.
    if (tinted.a == 0 || !(em >= 1)) return;

    // Upright text of ordinary size puts each texel on a pixel, which keeps it sharp.
    const bool exact = em <= kMaxExactEm && IsUpright() && std::abs(density.x - density.y) < 0.001f * density.x;
    // 20.4 is rasterised at 20, 70 at 96 and 300 at 256. The steps let text that grows smoothly
    // reuse its glyphs.
    const float rasterEm = em <= kMaxExactEm ? std::round(em) : std::min(std::ceil(em / 32) * 32, kMaxEm);
    // Exact text divides by the unrounded size, which makes a texel one pixel wide. Otherwise the
    // glyph is scaled to its true size.
    const float unitsPerTexel = style.size / (exact ? em : rasterEm);
    for (const TextLayout::Character& character : layout.Characters()) {
        const Vec2 pen = topLeft + character.pen;
        // The glyph's extent is unknown before it is rasterised, so a generous box round the pen
        // is tested. This spares rasterising characters out of view.
        if (character.code <= U' ' || IsClipped(ToPixels(Rect{pen - style.size, pen + 2 * style.size}))) continue;
        const Font::Glyph glyph = style.font->Rasterise(character.code, static_cast<int>(rasterEm));
        if (!glyph.region) continue;
        // Moves the pen to a whole pixel, without which the texels would fall between pixels.
        const Vec2 shift = exact ? glm::round(ToPixels(pen)) - ToPixels(pen) : Vec2(0);
        AddRegion(*glyph.region, {pen + glyph.min * unitsPerTexel, pen + glyph.max * unitsPerTexel}, tinted, shift);
    }
}

Pixel Painter::Tinted(Color color) const { return ToPixel(color * m_tint); }

bool Painter::IsClipped(const Rect& pixels) const {
    const Vec2 min = glm::max(pixels.min, m_clips.back().min);
    const Vec2 max = glm::min(pixels.max, m_clips.back().max);
    // Rectangles that merely touch count as clipped, as do coordinates that are not numbers.
    return !(min.x < max.x && min.y < max.y);
}

void Painter::Use(const Texture& texture) {
    if (!m_clipChanged && m_list.batches.back().texture == &texture) return;
    // A batch stores just where it begins; it ends where the next one begins, or with the list.
    m_list.batches.push_back({&texture, m_clips.back(), m_list.vertices.size(), m_list.indices.size()});
    m_clipChanged = false;
    // Solid shapes then stay on the page in use instead of switching back to the first.
    if (Atlas::Shared().IsPage(&texture)) m_whitePage = &texture;
}

void Painter::UseWhite() { Use(m_whitePage ? *m_whitePage : Atlas::Shared().FirstPage()); }

int Painter::NextVertex() const { return static_cast<int>(m_list.vertices.size() - m_list.batches.back().firstVertex); }

void Painter::AddFace(int a, int b, int c, int d) {
    // The corners go round the face in order, so that a to c is the diagonal both triangles share.
    const int triangles[] = {a, b, c, a, c, d};
    m_list.indices.insert(m_list.indices.end(), std::begin(triangles), std::end(triangles));
}

void Painter::AddQuad(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Pixel color, Vec2 pixelShift) {
    const int first = NextVertex();
    const auto add = [&](float x, float y, float u, float v) {
        m_list.vertices.push_back({ToPixels(Vec2(x, y)) + pixelShift, color, {u, v}});
    };
    // World y points up, so the upper corners are at max.y and take the top of the region.
    add(rect.min.x, rect.max.y, uvTopLeft.x, uvTopLeft.y);
    add(rect.max.x, rect.max.y, uvBottomRight.x, uvTopLeft.y);
    add(rect.max.x, rect.min.y, uvBottomRight.x, uvBottomRight.y);
    add(rect.min.x, rect.min.y, uvTopLeft.x, uvBottomRight.y);
    AddFace(first, first + 1, first + 2, first + 3);
}

void Painter::AddRegion(const TextureRegion& region, const Rect& rect, Pixel color, Vec2 pixelShift) {
    const Vec2 span = region.bottomRight - region.topLeft;
    if (span.x <= 0 || span.y <= 0) return;
    // Translates the rim from texture coordinates to the rectangle's units. A width of 100 over a
    // span of 0.5 with a rim of 0.005 grows by 1 on either side, and the region itself still fills
    // the rectangle exactly.
    const Vec2 rim = rect.Size() * region.rim / span;
    Use(*region.texture);
    AddQuad({rect.min - rim, rect.max + rim}, region.topLeft - region.rim, region.bottomRight + region.rim, color,
            pixelShift);
}

}  // namespace engine
