/*
 * Reads lines from a small path language and turns them into outlines that can be measured and
 * checked. An outline is a ring whose last point joins the first without repeating it, which is
 * why Next and Previous wrap around. Append keeps neighbouring points apart, because a direction
 * cannot be taken from two equal points. Thickened and Mirrored return their points as they come;
 * Tidied removes repeats and settles the turning direction.
 */
#include "geometry.h"

#include <algorithm>
#include <sstream>

#include "source.h"

namespace content {
namespace {

constexpr float kArcStepDegrees = 7.5f;
constexpr int kCurveSteps = 12;
constexpr int kCornerSteps = 4;
constexpr float kSamePoint = 1e-3f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Left(Vec2 direction) { return {-direction.y, direction.x}; }

template <class T>
const T& Next(const std::vector<T>& ring, size_t index) {
    return ring[(index + 1) % ring.size()];
}
template <class T>
const T& Previous(const std::vector<T>& ring, size_t index) {
    // Adding the size first keeps the unsigned index from passing below zero: 0 of 4 gives 3.
    return ring[(index + ring.size() - 1) % ring.size()];
}

void Append(Points& line, const Points& more) {
    for (const Vec2 point : more)
        if (line.empty() || glm::distance(line.back(), point) > kSamePoint) line.push_back(point);
}

Points Bezier(const Points& controls, int steps) {
    Points curve;
    for (int step = 0; step <= steps; ++step) {
        Points points = controls;
        // De Casteljau's method: each round mixes neighbours and drops the last, so four controls
        // become three, two and then the point on the curve.
        for (; points.size() > 1; points.pop_back())
            for (size_t i = 0; i + 1 < points.size(); ++i)
                points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / static_cast<float>(steps));
        curve.push_back(points[0]);
    }
    return curve;
}

}  // namespace

Points Arc(Vec2 center, float radius, float from, float to) {
    // A quarter circle takes 90 / 7.5 = 12 steps and so 13 points. The minimum of one step avoids
    // a division by zero when both angles are equal.
    const float steps = std::max(1.f, std::ceil(std::abs(to - from) / kArcStepDegrees));
    Points arc;
    for (float step = 0; step <= steps; ++step)
        arc.push_back(center + radius * engine::Direction(glm::mix(from, to, step / steps)));
    return arc;
}

std::vector<Points> ParsePath(const std::string& path) {
    std::string spaced = path;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in(spaced);
    const auto number = [&] {
        float value = 0;
        Require(!(in >> value).fail() && std::abs(value) <= 1000, "a number is missing in the path \"" + path + '"');
        return value;
    };
    // Braces evaluate from left to right, so x is read before y; the curve's points below rely on
    // the same rule.
    const auto point = [&] { return Vec2{number(), number()}; };

    std::vector<Points> lines(1);
    for (char command = 0; in >> command;) {
        Points& line = lines.back();
        if (command == '|') {
            lines.emplace_back();
        } else if (command == 'A') {
            const Vec2 center = point();
            const float radius = number(), from = number(), to = number();
            // If the line already has points, a straight piece joins the last of them to the arc's
            // start.
            Append(line, Arc(center, radius, from, to));
        } else if (command == 'C' && !line.empty()) {
            Append(line, Bezier({line.back(), point(), point(), point()}, kCurveSteps));
        } else {
            // The character may begin a number, so it is put back. An unknown letter, or a C with
            // no point before it, then fails in number().
            in.unget();
            Append(line, {point()});
        }
    }
    // Equal neighbours have been merged by now, so a point given twice is refused as well.
    for (const Points& line : lines) Require(line.size() >= 2, "a line needs two points in the path \"" + path + '"');
    return lines;
}

Points Thickened(const Points& line, float width) {
    Points left, right;
    for (size_t i = 0; i < line.size(); ++i) {
        // At either end both segments are the same one, which gives a square end. The line needs
        // two points, or size() - 2 would wrap.
        const size_t before = i == 0 ? 0 : i - 1, after = std::min(i, line.size() - 2);
        const Vec2 a = Left(glm::normalize(line[before + 1] - line[before]));
        const Vec2 b = Left(glm::normalize(line[after + 1] - line[after]));
        Require(glm::dot(a, b) > -0.99f, "the line doubles back");
        // The sum is stretched so that both sides keep their distance at a bend: for (0,0) (10,0)
        // (10,10) and width 2 the corner gives (9,1) and (11,-1). Near a full reversal the divisor
        // nears zero, hence the check above.
        const Vec2 mitre = (a + b) / (1 + glm::dot(a, b)) * width / 2.f;
        left.push_back(line[i] + mitre);
        right.push_back(line[i] - mitre);
    }
    // One side forwards and the other backwards make a single ring.
    right.insert(right.end(), left.rbegin(), left.rend());
    return right;
}

Points Mirrored(Points half) {
    // Counting down from the old size leaves the added points out. A point on the axis comes out
    // twice, which Tidied can merge.
    for (size_t i = half.size(); i-- > 0;) half.push_back({-half[i].x, half[i].y});
    return half;
}

Points Rounded(const Points& outline, float reach) {
    Points rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i], back = Previous(outline, i) - corner, on = Next(outline, i) - corner;
        // Half an edge at most, so the cuts of two neighbouring corners cannot overlap: an edge of
        // 4 limits a reach of 3 to 2.
        const float cut = std::min({reach, glm::length(back) / 2, glm::length(on) / 2});
        const Vec2 from = glm::normalize(back), to = glm::normalize(on);
        // The dot product is -1 on a straight run; corners that are nearly straight keep their
        // single point.
        const bool sharp = glm::dot(from, to) > -0.9f;
        Append(rounded,
               sharp ? Bezier({corner + from * cut, corner, corner + to * cut}, kCornerSteps) : Points{corner});
    }
    return Tidied(rounded);
}

Points Tidied(const Points& outline) {
    Points tidy;
    Append(tidy, outline);
    if (tidy.size() > 1 && glm::distance(tidy.front(), tidy.back()) <= kSamePoint) tidy.pop_back();
    // A negative area means clockwise with y upwards, so the result runs counterclockwise.
    if (Area(tidy) < 0) std::ranges::reverse(tidy);
    return tidy;
}

float Area(const Points& outline) {
    float twice = 0;
    // The shoelace sum: a counterclockwise unit square adds up to 2, giving area 1.
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], Next(outline, i));
    return twice / 2;
}

bool CrossesItself(const Points& outline) {
    const auto straddles = [&](size_t edge, size_t other) {
        const Vec2 start = outline[edge], along = Next(outline, edge) - start;
        // The ends of the other edge lie on opposite sides when the product is negative; merely
        // touching gives zero and does not count.
        return Cross(along, outline[other] - start) * Cross(along, Next(outline, other) - start) < -1e-12f;
    };
    for (size_t a = 0; a < outline.size(); ++a)
        for (size_t b = a + 2; b < outline.size(); ++b)
            if (straddles(a, b) && straddles(b, a)) return true;
    return false;
}

engine::Rect BoundsOf(const Points& points) {
    // Starting from the first point keeps the origin out of the bounds; an empty list throws here.
    engine::Rect bounds{points.at(0), points.at(0)};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return bounds;
}

}  // namespace content
