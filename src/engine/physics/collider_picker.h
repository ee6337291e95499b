#pragma once

#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// For a camera's object: lets pointers reach the colliders that the camera sees, once the UI has passed them by. Of
/// those that have a pointer handler at or above them it picks the front one (smallest z, then the newest).
class ColliderPicker final : public Component, public PointerPicker {
public:
    /// Narrows the camera's layers.
    LayerMask mask = kAllLayers;

    void OnCreate() override;
    Ref<Object> Pick(Vec2 pixel) const override;
    int PickOrder() const override { return -1; }
};

}  // namespace engine
