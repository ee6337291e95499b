/*
 * Rasterises outlines and details into a white picture whose alpha carries the drawing. Trace
 * stretches the shape's bounds to the wanted pixels, cuts the lines into Segments and works
 * through the picture row by row. Row::Distances says how near a texel is to an edge or a mark,
 * and Row::Crossings whether it lies inside. Lengths are measured in shown pixels, not texels, so
 * a line is equally wide in both directions even where texels are not square.
 */
#include "engine/render/line_art.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Widths, as multiples of the outline's, and opacities.
constexpr float kGlowReach = 4, kGlowOpacity = 0.45f;
constexpr float kDetailWidth = 0.6f, kDetailOpacity = 0.6f;

float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

struct Segment {
    Vec2 from, to;

    float DistanceTo(Vec2 point) const {
        const Vec2 along = to - from;
        // The floor keeps a segment without length, such as a repeated point, from dividing by
        // zero. Its share is then 0 and the distance is that to `from`.
        const float share = Saturate(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
        return glm::distance(point, from + along * share);
    }

    /// Its x at that height, or at the end that is nearest to it.
    float XAt(float y) const { return glm::mix(from.x, to.x, Saturate((y - from.y) / (to.y - from.y))); }
};

std::vector<Segment> SegmentsOf(const std::vector<LineArt::Line>& lines, bool closed, const Affine& toPixels) {
    std::vector<Segment> segments;
    // A closed line starts at 0, where the last point is joined to the first. An open one starts
    // at 1, so a single point gives no segment.
    for (const LineArt::Line& line : lines)
        for (size_t i = closed ? 0 : 1; i < line.size(); ++i)
            segments.push_back({toPixels.Point(i == 0 ? line.back() : line[i - 1]), toPixels.Point(line[i])});
    return segments;
}

/// One row of texels, at a height in pixels.
struct Row {
    float y, texelWidth;
    int length;

    float X(int texel) const { return (static_cast<float>(texel) + 0.5f) * texelWidth; }
    // Clamped before the cast, so that an x beside the picture gives its nearest texel. Needs a
    // length of at least 1.
    int TexelAt(float x) const { return static_cast<int>(std::clamp(x / texelWidth, 0.0f, length - 1.0f)); }

    /// From each texel to the nearest segment, up to `reach`.
    std::vector<float> Distances(const std::vector<Segment>& segments, float reach) const {
        // Texels that no segment comes near keep `reach`, at which both glow and marks have faded
        // to nothing.
        std::vector<float> distances(static_cast<size_t>(length), reach);
        for (const Segment& segment : segments) {
            const auto [bottom, top] = std::minmax(segment.from.y, segment.to.y);
            if (y < bottom - reach || y > top + reach) continue;
            // Just the part of the segment between the heights y - reach and y + reach can matter.
            // From (0, 0) to (10, 10), with y = 5 and a reach of 1, that is x from 4 to 6, widened
            // to 3 to 7. A level segment counts whole, since XAt would divide by zero.
            const float a = bottom < top ? segment.XAt(y - reach) : segment.from.x;
            const float b = bottom < top ? segment.XAt(y + reach) : segment.to.x;
            const int last = TexelAt(std::max(a, b) + reach);
            for (int texel = TexelAt(std::min(a, b) - reach); texel <= last; ++texel)
                distances[texel] = std::min(distances[texel], segment.DistanceTo({X(texel), y}));
        }
        return distances;
    }

    /// From left to right.
    std::vector<float> Crossings(const std::vector<Segment>& segments) const {
        std::vector<float> crossings;
        // A point exactly on the row counts as below it, so two edges meeting there are not
        // counted twice by mistake, and a level edge never crosses.
        for (const Segment& segment : segments)
            if ((segment.from.y > y) != (segment.to.y > y)) crossings.push_back(segment.XAt(y));
        std::ranges::sort(crossings);
        return crossings;
    }
};

}  // namespace

Rect LineArt::Bounds() const {
    std::optional<Rect> bounds;
    for (const Line& outline : outlines)
        for (const Vec2 point : outline) bounds = bounds ? bounds->Including(point) : Rect{point, point};
    return bounds.value_or(Rect());
}

Bitmap LineArt::Trace(glm::ivec2 texels, Vec2 pixels, float lineWidth) const {
    const Rect bounds = Bounds();
    // Divides by the bounds, so the outlines must have both width and height.
    const Vec2 scale = pixels / bounds.Size(), texelSize = pixels / Vec2(texels);
    const Affine toPixels{{scale.x, 0}, {0, scale.y}, -bounds.min * scale};
    const std::vector<Segment> edges = SegmentsOf(outlines, true, toPixels);
    const std::vector<Segment> marks = SegmentsOf(details, false, toPixels);
    const float width = std::max(lineWidth * weight, 1.0f);
    // With a width of 2, a mark is solid up to 0.1 pixels from its middle and gone at 1.1.
    const float glowReach = width * kGlowReach, markReach = width * kDetailWidth / 2 + 0.5f;

    Bitmap picture(texels.x, texels.y);
    for (int y = 0; y < texels.y; ++y) {
        const Row row{(static_cast<float>(y) + 0.5f) * texelSize.y, texelSize.x, texels.x};
        const std::vector<float> toEdge = row.Distances(edges, glowReach), toMark = row.Distances(marks, markReach);
        const std::vector<float> crossings = row.Crossings(edges);
        // The crossings are sorted, so one count can move along with x. An odd count means inside.
        size_t crossed = 0;
        for (int x = 0; x < texels.x; ++x) {
            while (crossed < crossings.size() && crossings[crossed] < row.X(x)) ++crossed;
            const float depth = crossed % 2 == 1 ? toEdge[x] : -toEdge[x];
            const float glow = 1 - toEdge[x] / glowReach;
            // The share that stays transparent, a product of what fill, glow, marks and line each
            // leave. With no fill or mark, a width of 2 and a depth of 5, the glow is 0.375 and
            // dark about 0.937, which gives an alpha of 16. At a depth of 1 the line makes dark 0
            // and the alpha 255.
            const float dark = (1 - Saturate(fill)) * (1 - kGlowOpacity * glow * glow) *
                               (1 - kDetailOpacity * Saturate(markReach - toMark[x])) * Saturate(depth - width + 0.5f);
            picture.At(x, y) = {255, 255, 255,
                                static_cast<uint8_t>(std::lrint((1 - dark) * Saturate(depth + 0.5f) * 255))};
        }
    }
    return picture;
}

}  // namespace engine
