#pragma once

#include <string>
#include <vector>

#include "shape.h"

// Each function gives the payload of a sprite in a bundle.

namespace content {

/// Line art, which is white, for the game to tint, and has the shape's bounds.
std::string PartSprite(const Shape& shape);

/// The shapes together, fitted into a square.
std::string IconSprite(const std::vector<Shape>& shapes);

/// A hand-drawn SVG, centred, 100 of its units to one of the world.
std::string ArtSprite(const std::string& svg);

}  // namespace content
