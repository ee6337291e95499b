#pragma once

#include "engine/core/asset.h"

namespace engine {

/// A collider's surface. Two frictions mix as their geometric mean, two bouncinesses as the greater.
struct PhysicsMaterial : Asset {
    PhysicsMaterial() = default;
    PhysicsMaterial(float friction, float bounciness) : friction(friction), bounciness(bounciness) {}

    static constexpr float kDefaultFriction = 0.4f;

    float friction = kDefaultFriction;
    /// The share of its speed that a body keeps in a bounce, 0 to 1.
    float bounciness = 0;
};

}  // namespace engine
