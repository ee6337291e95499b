#pragma once

#include "engine/core/object.h"

namespace engine {

/// Bends a progress from 0 to 1.
using Easing = float (*)(float);

namespace ease {

inline float Linear(float t) { return t; }
inline float In(float t) { return t * t * t; }
inline float Out(float t) { return 1 - In(1 - t); }
inline float InOut(float t) { return t * t * (3 - 2 * t); }
/// Goes a little too far and settles.
inline float Overshoot(float t) { return 1 + (2.7f * (t - 1) + 1.7f) * (t - 1) * (t - 1); }
/// Smoothly to 1 and back to 0, for loops.
inline float Pulse(float t) { return InOut(1 - std::abs(2 * t - 1)); }

}  // namespace ease

/// One thing that changes during an animation.
struct Tween {
    /// Shows the eased progress. It must capture Refs only.
    std::function<void(float)> apply;
    Easing easing = ease::Out;
    /// The part of the animation that it takes, in shares. Outside it the tween holds its first or last value.
    float begin = 0, end = 1;

    Tween Eased(Easing other) const { return {apply, other, begin, end}; }
    Tween During(float from, float to) const { return {apply, easing, from, to}; }
};

/// Tweens of an object in the UI or in the world.
namespace tween {

Tween Scale(Ref<Object> target, float from, float to);
/// Degrees, counter-clockwise.
Tween Turn(Ref<Object> target, float from, float to);
/// The anchored position of an area, or else the local position.
Tween Move(Ref<Object> target, Vec2 from, Vec2 to);
/// These two multiply the colours of the object and all below it, and leave their own colours alone.
Tween Fade(Ref<Object> target, float from, float to);
Tween Tint(Ref<Object> target, Color from, Color to);

}  // namespace tween

}  // namespace engine
