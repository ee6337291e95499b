#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The corners of a polygon, in order.
using Outline = std::vector<Vec2>;

/// Twice the area of a triangle; positive when its corners run counter-clockwise.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c);

/// Convex pieces of at most `maxCorners` that together fill the outline. An outline that crosses itself is filled
/// roughly, one that is not finite not at all.
std::vector<Outline> SplitIntoConvex(const Outline& outline, size_t maxCorners);

}  // namespace engine
