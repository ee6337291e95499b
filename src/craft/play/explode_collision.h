#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/prelude.h"

namespace velmor::physics::craft {

/// Sits on each trigger of a blasting part and pushes away, for one step, whatever the trigger comes to touch.
class ExplodeCollision final : public Component, public ContactHandler {
public:
    bool isExploded = false;
    /// An acceleration: the same for every body, whatever its mass.
    float power = 0;

    void Play(float _power);
    void OnOverlapEnter(Collider& other) override;
};

}  // namespace velmor::physics::craft
