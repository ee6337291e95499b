/*
 * Turns shapes and drawings into the JSON payloads of sprites. A part's own picture keeps its
 * outlines as lists of points, whereas an icon is drawn as SVG text: its shapes are scaled
 * together into a unit square, and each adds its fill, details and glow to the drawing before the
 * whole is wrapped up. Hand-drawn art passes through unchanged, with its size read from the text.
 * Points stay in world units, y upwards, until the path data is written.
 */
#include "picture.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/io/json.h"
#include "source.h"

namespace content {

using engine::Rect;

namespace {

/// The rasteriser flattens and joins by absolute tolerances, which suit drawings of some hundred units.
constexpr float kSvgScale = 100;

// The width is in world units. An icon is one unit wide, so 0.022 comes to 2.2 units of its SVG.
struct Band {
    float width, opacity;
};
/// The glow, from faint to bright, and last the line itself.
constexpr Band kIconBands[] = {{0.09f, 0.06f}, {0.055f, 0.14f}, {0.022f, 1}};
constexpr Band kIconDetail{0.02f, 0.85f};

/// A drawing in world units.
class Svg {
public:
    explicit Svg(const Rect& bounds) : m_bounds(bounds) {}

    /// Fills what an odd number of the outlines enclose.
    void Fill(const std::vector<Points>& outlines, engine::Color color, float opacity) {
        m_body += fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{:.3f}" fill-rule="evenodd"/>)",
                              PathData(outlines, "Z"), Hex(color), opacity);
    }

    void Stroke(const std::vector<Points>& lines, bool closed, engine::Color color, Band band) {
        // Keeps a shape without details from adding an empty path.
        if (lines.empty()) return;
        m_body += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.2f}" stroke-opacity="{:.3f}" )"
                              R"(stroke-linejoin="round" stroke-linecap="round"/>)",
                              PathData(lines, closed ? "Z" : ""), Hex(color), band.width * kSvgScale, band.opacity);
    }

    std::string Payload() const {
        const Vec2 size = m_bounds.Size();
        const std::string svg =
            fmt::format(R"(<svg viewBox="0 0 {:.2f} {:.2f}">{}</svg>)", size.x * kSvgScale, size.y * kSvgScale, m_body);
        // The pivot is the place of the world's origin as a fraction of the size: bounds from -0.5
        // to 0.5 give 0.5.
        return engine::WriteJson({{"size", ToJson(size)}, {"pivot", ToJson(-m_bounds.min / size)}, {"svg", svg}});
    }

private:
    static std::string Hex(engine::Color color) {
        // Without the clamp, a channel above 1 could take three digits and spoil the colour code.
        const auto byte = [](float value) { return std::lround(glm::clamp(value, 0.f, 1.f) * 255); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    }

    std::string PathData(const std::vector<Points>& lines, const char* ending) const {
        std::string data;
        for (const Points& line : lines) {
            // SVG counts y downwards, so y is measured from the upper bound: with bounds from -0.5
            // to 0.5, the point (0.25, 0.5) becomes 75 0.
            for (size_t i = 0; i < line.size(); ++i)
                data += fmt::format("{}{:.2f} {:.2f}", i == 0 ? 'M' : 'L', (line[i].x - m_bounds.min.x) * kSvgScale,
                                    (m_bounds.max.y - line[i].y) * kSvgScale);
            if (!line.empty()) data += ending;
        }
        return data;
    }

    Rect m_bounds;
    std::string m_body;
};

engine::Json LinesToJson(const std::vector<Points>& lines) {
    engine::Json list = engine::Json::array();
    for (const Points& line : lines) {
        // A solid shape has an empty hole, which would otherwise leave a null in the list.
        if (line.empty()) continue;
        engine::Json& points = list.emplace_back();
        for (const Vec2 point : line) points.push_back(ToJson(point));
    }
    return list;
}

}  // namespace

std::string PartSprite(const Shape& shape) {
    return engine::WriteJson({{"outlines", LinesToJson({shape.outline, shape.hole})},
                              {"details", LinesToJson(shape.details)},
                              {"fill", shape.fill},
                              {"weight", shape.weight}});
}

std::string IconSprite(const std::vector<Shape>& shapes) {
    Points all;
    for (const Shape& shape : shapes) all.insert(all.end(), shape.outline.begin(), shape.outline.end());
    const Rect bounds = BoundsOf(all);
    // Smaller parts get somewhat smaller icons, so that the sizes of one shape can be told apart.
    const float extent = std::max(bounds.Size().x, bounds.Size().y);
    // From 2.5 units up, the longer side fills 0.9 of the square; a side of 1 unit fills 0.9 times
    // 0.4 to the power of 0.3, about 0.68. The margin of at least 0.05 on each side has room for
    // the widest glow, which reaches 0.045 beyond the outline.
    const float scale = 0.9f * std::min(1.f, std::pow(extent / 2.5f, 0.3f)) / extent;
    const engine::Affine fit{{scale, 0}, {0, scale}, -bounds.Center() * scale};

    Svg svg(Rect::Around({0, 0}, {1, 1}));
    for (const Shape& original : shapes) {
        const Shape shape = original.Mapped(fit);
        svg.Fill({shape.outline, shape.hole}, shape.color, shape.fill);
        svg.Stroke(shape.iconDetails, false, shape.color, kIconDetail);
        for (const Band band : kIconBands) svg.Stroke({shape.outline, shape.hole}, true, shape.color, band);
    }
    return svg.Payload();
}

std::string ArtSprite(const std::string& svg) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const size_t start = svg.find(kAttribute);
    // The zeros remain when the attribute is missing or its numbers can't be read, and the check
    // below then fails. The numbers must be separated by spaces: "0 0 200 100" gives a size of 2
    // by 1.
    Vec2 corner(0), size(0);
    if (start != std::string::npos)
        std::istringstream(svg.substr(start + kAttribute.size())) >> corner.x >> corner.y >> size.x >> size.y;
    Require(size.x > 0 && size.y > 0, "it has no viewBox");
    return engine::WriteJson({{"size", ToJson(size / kSvgScale)}, {"svg", svg}});
}

}  // namespace content
