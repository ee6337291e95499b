/*
 * Builds a transform's matrix and converts rotations and scales between a parent's space and the
 * world. Both directions go through the same Sense and Stretch helpers. Each Local method undoes
 * its World partner, so a change to one has to be matched in the other.
 */
#include "engine/core/transform.h"

namespace engine {
namespace {

/// -1 where the rotation mirrors, which makes angles inside it run clockwise.
float Sense(Rotation rotation) { return rotation.halfTurnX != rotation.halfTurnY ? -1 : 1; }

float Sense(Vec3 scale) { return (scale.x < 0) != (scale.y < 0) ? -1 : 1; }

/// How a parent's scale stretches the axes of a child turned by `angle`; exact for an even scale.
Vec3 Stretch(Vec3 parentScale, float angle) {
    // The squared sine blends the two sizes: a scale of (2, 4) at 30 degrees shifts by 0.5 and
    // gives (2.5, 3.5), while at 90 degrees the sizes swap.
    const Vec3 size = glm::abs(parentScale);
    const float sine = Direction(angle).y;
    const float shift = (size.y - size.x) * sine * sine;
    return {std::copysign(size.x + shift, parentScale.x), std::copysign(size.y - shift, parentScale.y), parentScale.z};
}

}  // namespace

Affine Transform::Matrix() const {
    const Vec2 axis = Direction(rotation.angle);
    const Vec2 mirror(rotation.halfTurnY ? -1 : 1, rotation.halfTurnX ? -1 : 1);
    return {axis * mirror * scale.x, Vec2(-axis.y, axis.x) * mirror * scale.y, Vec2(position)};
}

bool Transform::IsFinite() const {
    return engine::IsFinite(position) && engine::IsFinite(scale) && std::isfinite(rotation.angle);
}

Rotation Transform::WorldRotationOf(Rotation local) const {
    return {Sense(local) * rotation.angle + Sense(scale) * local.angle, rotation.halfTurnX != local.halfTurnX,
            rotation.halfTurnY != local.halfTurnY};
}

Rotation Transform::LocalRotationOf(Rotation world) const {
    Rotation local{0, rotation.halfTurnX != world.halfTurnX, rotation.halfTurnY != world.halfTurnY};
    // The half turns must be set first, since Sense(local) reads them. Sense is 1 or -1, so
    // multiplying by it a second time undoes it.
    local.angle = Sense(scale) * (world.angle - Sense(local) * rotation.angle);
    return local;
}

Vec3 Transform::WorldScaleOf(Vec3 local, float localAngle) const { return local * Stretch(scale, localAngle); }

Vec3 Transform::LocalScaleOf(Vec3 world, float localAngle) const {
    const Vec3 stretch = Stretch(scale, localAngle);
    // An axis with zero stretch keeps its world value, as there is nothing to divide by.
    for (int axis = 0; axis < 3; ++axis)
        if (stretch[axis] != 0) world[axis] /= stretch[axis];
    return world;
}

}  // namespace engine
