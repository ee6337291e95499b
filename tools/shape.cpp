/*
 * Builds a shape from its table in a source and derives the collider from it. One of several kinds
 * of description yields the raw outline, which is tidied and checked before it is rounded or given
 * a hole. What remains a plain disc or box keeps its measures for an exact collider; other shapes
 * become a polygon, in which a hole is joined to the outline by a slit. Mapping gives a moved copy
 * for drawing and leaves the original as it was.
 */
#include "shape.h"

#include <algorithm>

#include "engine/io/json.h"
#include "source.h"

namespace content {

using engine::Direction;
using engine::Fields;
using engine::Json;

namespace {

// Applies to the polygon with its hole and slit, not to the outline alone.
constexpr size_t kMaxCorners = 256;

/// All gears have teeth of one size, so any two mesh.
constexpr float kGearRadiusPerTooth = 0.0625f, kToothHeight = 0.18f, kToothFoot = 0.2f, kToothTip = 0.09f;

// Gives a double, because a float can't hold a decimal such as 0.3333 closely enough to be written
// that short.
double Short(float value) { return std::round(value * 1e4) / 1e4; }

int CountOf(const Fields& fields, const std::string& key) {
    const int count = fields.Get<int>(key);
    Require(count >= 3 && count <= 64, '"' + key + "\" must be from 3 to 64");
    return count;
}

Points OneLine(const Fields& fields, const std::string& key) {
    const std::vector<Points> lines = ParsePath(fields.Get<std::string>(key));
    Require(lines.size() == 1, '"' + key + "\" must be a single line");
    return lines[0];
}

/// Repeats corners, given as they lie at the top, all the way round.
Points Around(int count, const Points& corners) {
    Points outline;
    for (int i = 0; i < count; ++i) {
        // Each copy is turned counter-clockwise by its share of the circle, with a corner's y
        // pointing outwards. The corners must therefore run from right to left, or the joined
        // outline would double back on itself.
        const Vec2 right = Direction(360.f * static_cast<float>(i) / static_cast<float>(count));
        for (const Vec2 corner : corners) outline.push_back(right * corner.x + Vec2(-right.y, right.x) * corner.y);
    }
    return outline;
}

// With 16 teeth the nominal radius is 1, the feet lie at 0.89 and the tips at 1.07. Two gears set
// apart by the sum of their radii thus overlap by 0.07 on each side, and the tips stay 0.04 clear
// of the other's feet.
Points Gear(int teeth) {
    const float foot = static_cast<float>(teeth) * kGearRadiusPerTooth - kToothHeight / 2 - 0.02f;
    const float tip = foot + kToothHeight;
    return Around(teeth, Mirrored({{kToothFoot / 2, foot}, {kToothTip / 2, tip}}));
}

Points ReadOutline(const Fields& fields) {
    const auto kinds = {"box", "disc", "regular", "gear", "line", "outline"};
    Require(std::ranges::count_if(kinds, [&](const char* kind) { return fields.Has(kind); }) == 1,
            "a shape needs exactly one of box, disc, regular, gear, line and outline");

    if (fields.Has("box")) {
        const Vec2 half = fields.Get<Vec2>("box") / 2.f;
        // The right side from bottom to top; mirroring adds the left one.
        return Mirrored({{half.x, -half.y}, half});
    }
    // The arc includes both 0 and 360 degrees, the same point twice; Checked has the repeated
    // corner removed.
    if (fields.Has("disc")) return Arc({0, 0}, fields.Get<float>("disc"), 0, 360);
    if (fields.Has("regular")) {
        const int count = CountOf(fields, "regular");
        // The right end of the lowest side, so that the polygon stands flat: -30 degrees for a
        // triangle, -45 for a square.
        const Vec2 corner = Direction(-90 + 180.f / static_cast<float>(count)) * fields.Get<float>("radius");
        return Around(count, {corner});
    }
    if (fields.Has("gear")) return Gear(CountOf(fields, "gear"));
    if (fields.Has("line")) return Thickened(OneLine(fields, "line"), fields.Get("width", 0.16f));

    Points outline = OneLine(fields, "outline");
    // Mirrors before repeating, so that half of one tooth is enough to describe a whole wheel.
    if (fields.Get("mirror", false)) outline = Mirrored(outline);
    return fields.Has("repeat") ? Around(CountOf(fields, "repeat"), outline) : outline;
}

Points Checked(const Points& outline) {
    // Tidied comes first: it makes the outline counter-clockwise, so that the area below is
    // positive for whichever way the source drew it.
    const Points tidy = Tidied(outline);
    Require(!CrossesItself(tidy), "the outline crosses itself");
    Require(Area(tidy) > 1e-3f, "the outline encloses nothing");
    return tidy;
}

/// One outline that goes in to the hole, round it, and back out along the same slit.
Points Bridged(Points outline, const Points& hole) {
    if (hole.empty()) return outline;
    // The slit starts at the corner nearest to the hole's first one. For an outline A B C D, a
    // hole h i j and B as the nearest, the result is A B h i j h B C D, two corners more than both
    // have together.
    const auto nearest = std::ranges::min_element(outline, {}, [&](Vec2 p) { return glm::distance(p, hole[0]); });
    Points detour{*nearest};
    detour.insert(detour.end(), hole.begin(), hole.end());
    detour.push_back(hole[0]);
    outline.insert(nearest, detour.begin(), detour.end());
    return outline;
}

}  // namespace

Shape::Shape(const Fields& fields)
    : color(fields.Get("color", engine::Color())),
      fill(fields.Get("fill", 0.12f)),
      weight(fields.Get("weight", 1.f)),
      trigger(fields.Get("trigger", false)),
      hidden(fields.Get("hidden", false)) {
    fields.AllowOnly({"box", "disc", "regular", "radius", "gear", "line", "width", "outline", "mirror", "repeat",
                      "round", "hole", "detail", "emblem", "color", "fill", "weight", "trigger", "hidden"});
    outline = Checked(ReadOutline(fields));
    if (fields.Has("round")) outline = Rounded(outline, fields.Get<float>("round"));
    if (fields.Has("hole")) {
        hole = Checked(OneLine(fields, "hole"));
        // Checked gives it counter-clockwise. Going round the other way keeps the solid side on
        // the left along the whole bridged outline.
        std::ranges::reverse(hole);
    }
    Require(Bridged(outline, hole).size() <= kMaxCorners, "the outline has too many corners");
    if (fields.Has("detail")) details = ParsePath(fields.Get<std::string>("detail"));
    if (fields.Has("emblem")) iconDetails = ParsePath(fields.Get<std::string>("emblem"));
    iconDetails.insert(iconDetails.end(), details.begin(), details.end());

    // Rounding or a hole makes the exact disc and box colliders wrong, so radius and size stay
    // unset and Collider falls back to the polygon.
    if (fields.Has("round") || fields.Has("hole")) return;
    if (fields.Has("disc")) radius = fields.Get<float>("disc");
    if (fields.Has("box")) size = fields.Get<Vec2>("box");
}

Json Shape::Collider() const {
    if (radius) return {{"type", "CircleCollider"}, {"radius", Short(*radius)}, {"trigger", trigger}};
    if (size) return {{"type", "BoxCollider"}, {"size", ToJson(*size)}, {"trigger", trigger}};
    Json corners = Json::array();
    for (const Vec2 corner : Bridged(outline, hole)) corners.push_back(ToJson(corner));
    return {{"type", "PolygonCollider"}, {"corners", corners}, {"trigger", trigger}};
}

// Moves only the points. The radius and size keep their old values, so a collider must be taken
// from the unmapped shape.
Shape Shape::Mapped(const engine::Affine& map) const {
    Shape mapped = *this;
    const auto apply = [&](Points& points) {
        for (Vec2& point : points) point = map.Point(point);
    };
    apply(mapped.outline);
    apply(mapped.hole);
    std::ranges::for_each(mapped.details, apply);
    std::ranges::for_each(mapped.iconDetails, apply);
    return mapped;
}

Json ToJson(Vec2 point) { return {Short(point.x), Short(point.y)}; }

}  // namespace content
