/*
 * Cuts a polygon into convex pieces. The outline is first tidied, which gives the
 * counter-clockwise order that the later tests rely on, then cut into triangles by clipping ears.
 * Each triangle is joined at once with finished pieces it shares an edge with, as long as the
 * result stays convex and within the corner limit.
 */
#include "engine/physics/outline.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// More corners than this are thinned out: splitting can take cubic time.
constexpr size_t kMaxOutlineCorners = 256;

/// The corner `step` places after the one at `index`, going round.
Vec2 After(const Outline& outline, size_t index, size_t step = 1) { return outline[(index + step) % outline.size()]; }
Vec2 Before(const Outline& outline, size_t index) { return After(outline, index, outline.size() - 1); }

double TurnAt(const Outline& outline, size_t index) {
    return Turn(Before(outline, index), outline[index], After(outline, index));
}

bool IsConvex(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        if (TurnAt(outline, i) < 0) return false;
    return true;
}

/// Short enough, counter-clockwise, and with no corner twice in a row.
Outline Tidied(const Outline& outline) {
    Outline tidy;
    // Rounded up, so 256 corners keep a stride of 1 and 600 get 3, which leaves 200. An empty
    // outline gives 0, but then the loop does not run.
    const size_t stride = (outline.size() + kMaxOutlineCorners - 1) / kMaxOutlineCorners;
    for (size_t i = 0; i < outline.size(); i += stride)
        if (outline[i] != After(outline, i)) tidy.push_back(outline[i]);
    double area = 0;
    for (size_t i = 1; i + 1 < tidy.size(); ++i) area += Turn(tidy[0], tidy[i], tidy[i + 1]);
    if (area < 0) std::ranges::reverse(tidy);
    return tidy;
}

/// The triangle at this corner lies wholly inside the outline.
bool IsEar(const Outline& outline, size_t index) {
    const Vec2 a = Before(outline, index), b = outline[index], c = After(outline, index);
    return Turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               // The ear's own corners are left out by value, so a repeat of one cannot block it;
               // another point on an edge does.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

std::vector<Outline> Triangles(Outline outline) {
    std::vector<Outline> triangles;
    while (outline.size() >= 3) {
        size_t corner = 0;
        while (corner < outline.size() && !IsEar(outline, corner)) ++corner;
        // With no ear left, as when the rest is flat, a corner goes without a triangle, so that
        // each pass shortens the outline and the loop ends.
        if (corner == outline.size())
            corner = 0;
        else
            triangles.push_back({Before(outline, corner), outline[corner], After(outline, corner)});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(corner));
    }
    return triangles;
}

/// The two as one, if they share an edge and stay convex.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            // Both run counter-clockwise, so a shared edge runs opposite ways in them.
            if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
            Outline joined;
            // Leaves out a[i] here and b[j] below, since each comes in from the other piece.
            for (size_t step = 1; step < a.size(); ++step) joined.push_back(After(a, i, step));
            for (size_t step = 1; step < b.size(); ++step) joined.push_back(After(b, j, step));
            if (IsConvex(joined)) return joined;
        }
    }
    return std::nullopt;
}

}  // namespace

double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Outline> SplitIntoConvex(const Outline& outline, size_t maxCorners) {
    if (!std::ranges::all_of(outline, [](Vec2 corner) { return IsFinite(corner); })) return {};

    std::vector<Outline> pieces;
    for (Outline& piece : Triangles(Tidied(outline))) {
        for (auto other = pieces.begin(); other != pieces.end();) {
            // The two shared corners count once: a triangle and a quadrilateral make 3 + 4 - 2 =
            // 5.
            const bool fits = piece.size() + other->size() - 2 <= maxCorners;
            if (auto joined = fits ? Joined(piece, *other) : std::nullopt) {
                piece = std::move(*joined);
                other = pieces.erase(other);
            } else {
                ++other;
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace engine
