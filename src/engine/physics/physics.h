#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// The physics world as a whole. Its queries take world coordinates and see every change made so far; they give the
/// live colliders, triggers included, whose objects are on those layers, in the order they were switched on.
class Physics {
public:
    static constexpr Vec2 kGravity{0, -9.81f};
    /// The solver's passes in each step. With the usual 8 and 3, a light part under a body 99 times its mass trembles
    /// and is squeezed out.
    static constexpr int kVelocityIterations = 50, kPositionIterations = 10;

    static std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
    /// The box is turned about its centre by `angle` degrees.
    static std::vector<Ref<Collider>> CollidersInBox(Vec2 center, Vec2 size, float angle,
                                                     LayerMask layers = kAllLayers);

    /// For the application: the steps that this frame's time calls for, three at most, each with its callbacks.
    static void RunSteps();
};

}  // namespace engine
