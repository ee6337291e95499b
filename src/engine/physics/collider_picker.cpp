/*
 * Finds the front object under a pixel for the camera on its own object, after registering itself
 * with Pointers when created.
 */
#include "engine/physics/collider_picker.h"

#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {

void ColliderPicker::OnCreate() { Pointers::AddPicker(this); }

Ref<Object> ColliderPicker::Pick(Vec2 pixel) const {
    const Ref<Camera> camera = object()->Get<Camera>();
    if (!camera || !camera->IsLive() || !camera->PixelRect().Contains(pixel)) return {};

    Ref<Object> front;
    for (const Ref<Collider>& collider : Physics::CollidersAt(camera->ScreenToWorld(pixel), mask & camera->mask)) {
        const Ref<Object> candidate = collider->object();
        // At equal z the later collider in the list wins. One without a receiver is passed over,
        // so it does not hide what lies behind it.
        if ((!front || candidate->Position().z <= front->Position().z) && Pointers::Receiver(candidate))
            front = candidate;
    }
    return front;
}

}  // namespace engine
