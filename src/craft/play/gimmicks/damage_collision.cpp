/*
 * Turns contacts and trigger overlaps into fixed damage. Both handlers filter with IsTarget, work
 * out a point for the damage display and pass it to Hit, which looks for the HPObject.
 */
#include "craft/play/gimmicks/damage_collision.h"

#include <algorithm>

#include "craft/play/gimmicks/hp_object.h"

namespace velmor::physics {

bool DamageCollision::IsTarget(const Collider& _other) const {
    const Object& other = *_other.object();
    return !_other.IsTrigger() && !other.Get<DamageIgnoreCollision>() && !std::ranges::count(ignoreTags, other.Tag());
}

void DamageCollision::OnCollision(const Collision& collision) {
    if (IsTarget(*collision.other)) Hit(*collision.other, collision.points.front());
}

void DamageCollision::OnOverlapEnter(Collider& other) {
    if (!IsTarget(other)) return;
    const Vec2 position = other.object()->Position();
    const Ref<BoxCollider> box = object()->Get<BoxCollider>();
    // With a box, the point of the box nearest to the other's centre comes first, then the point
    // of the other nearest to that, so the hit appears where the two meet.
    Hit(other, box ? other.NearestPoint(box->NearestPoint(position)) : position);
}

void DamageCollision::Hit(const Collider& _other, Vec2 _point) {
    const Ref<HPObject> target = _other.object()->GetInParents<HPObject>();
    if (!target) return;
    target->Damage(damage, _point);
    onDamage.Raise();
}

}  // namespace velmor::physics
