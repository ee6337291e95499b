/*
 * Pushes bodies that enter a trigger straight away from its centre, once Play has set the power.
 */
#include "craft/play/explode_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace velmor::physics::craft {

void ExplodeCollision::Play(float _power) {
    isExploded = true;
    power = _power;
}

void ExplodeCollision::OnOverlapEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (!isExploded || !body) return;
    const Vec2 away = other.object()->Position() - object()->Position();
    // Multiplying by the mass makes light and heavy bodies accelerate alike. Two equal positions
    // give angle 0.
    body->Push(Direction(glm::degrees(std::atan2(away.y, away.x))) * power * body->Mass());
}

}  // namespace velmor::physics::craft
