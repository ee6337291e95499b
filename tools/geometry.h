#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

using engine::Vec2;
using Points = std::vector<Vec2>;

/// Angles in degrees, counter-clockwise from the right; both ends are included.
Points Arc(Vec2 center, float radius, float from, float to);
/// The lines of a path in the notation of content/README.md.
std::vector<Points> ParsePath(const std::string& path);

/// The outline of a line of that width.
Points Thickened(const Points& line, float width);
/// An outline whose right half is given.
Points Mirrored(Points half);
/// Rounds each sharp corner, starting this far from it.
Points Rounded(const Points& outline, float reach);
/// Counter-clockwise, and without repeated corners.
Points Tidied(const Points& outline);

/// Negative for a clockwise outline.
float Area(const Points& outline);
bool CrossesItself(const Points& outline);
engine::Rect BoundsOf(const Points& points);

}  // namespace content
