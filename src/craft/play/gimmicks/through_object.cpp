/*
 * Settles at the start which parts ignore each other, by switching off collisions between pairs of
 * their colliders.
 */
#include "craft/play/gimmicks/through_object.h"

#include "craft/parts/physics_parts.h"
#include "engine/physics/collider.h"

namespace velmor::physics {

void ThroughObject::SetCollisionSetting() {
    if (data.type == ThroughObjectType::All) return;
    for (const Ref<Object>& part : ActiveParts()) {
        const Ref<ThroughObject> other = part->GetInChildren<ThroughObject>();
        // A ThroughObjectOnly part on the other side is skipped in this pass. If this one is
        // NothingCollision, the other's own pass settles the pair.
        if (!other || other->data.type == ThroughObjectType::NothingCollision) LetPassThrough(*object(), *part);
    }
}

std::vector<Ref<Object>> ActiveParts() {
    std::vector<Ref<Object>> parts;
    for (const Ref<Object>& root : Object::Roots())
        for (const auto& part : root->GetAllInChildren<craft::PhysicsParts>()) parts.push_back(part->object());
    return parts;
}

void LetPassThrough(Object& _one, Object& _other) {
    const auto others = _other.GetAllInChildren<Collider>();
    // Triggers stay out of it, so that areas can still notice the parts.
    for (const Ref<Collider>& own : _one.GetAllInChildren<Collider>())
        for (const Ref<Collider>& other : others)
            if (!own->IsTrigger() && !other->IsTrigger()) own->Ignore(*other);
}

}  // namespace velmor::physics
