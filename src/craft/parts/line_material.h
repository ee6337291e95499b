#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace velmor::physics::craft {

/// How one kind of line looks; a built-in resource.
struct LineMaterial : engine::Asset {
    explicit LineMaterial(engine::Color color) : color(color) {}
    engine::Color color;
};

}  // namespace velmor::physics::craft
