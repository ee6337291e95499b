#pragma once

#include "engine/core/math.h"

namespace engine {

/// A turn about z, followed by half turns about x and y, which in the plane are mirrors.
struct Rotation {
    /// Degrees, counter-clockwise; kept as set, not wrapped.
    float angle = 0;
    /// Upside down.
    bool halfTurnX = false;
    /// Left and right swapped.
    bool halfTurnY = false;

    bool operator==(const Rotation&) const = default;
};

/// A place relative to a parent: scaled, then rotated, then moved. Depth (z) only adds up along the tree.
struct Transform {
    Vec3 position{0};
    Rotation rotation;
    Vec3 scale{1};

    Affine Matrix() const;
    bool IsFinite() const;

    /// Convert a child's rotation and scale between its parent's space and the world, this being the parent's world
    /// transform. Where an uneven scale shears a turned child they give the nearest there is.
    Rotation WorldRotationOf(Rotation local) const;
    Rotation LocalRotationOf(Rotation world) const;
    Vec3 WorldScaleOf(Vec3 local, float localAngle) const;
    Vec3 LocalScaleOf(Vec3 world, float localAngle) const;

    bool operator==(const Transform&) const = default;
};

}  // namespace engine
