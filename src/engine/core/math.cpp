/*
 * Works out directions, angles, images of boxes and inverse maps, treating apart the inputs that
 * rounding or a zero divisor would spoil.
 */
#include "engine/core/math.h"

namespace engine {

Vec2 Direction(float degrees) {
    if (degrees == 0) return {1, 0};
    const float wrapped = WrapDegrees(degrees);
    if (wrapped == 90) return {0, 1};
    if (wrapped == 180) return {-1, 0};
    if (wrapped == 270) return {0, -1};
    return {std::cos(glm::radians(wrapped)), std::sin(glm::radians(wrapped))};
}

float WrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 size = box.Size();
    // A 2 by 1 box under a quarter turn, x = {0, 1} and y = {-1, 0}, gets the size {1, 2}.
    return Rect::Around(Point(box.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Chosen so that the inverse takes this map's origin back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
