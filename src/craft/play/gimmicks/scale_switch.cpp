/*
 * Toggles an object between two sizes when bodies hit it. ScaleSwitchCollision, put on the
 * colliders' objects at the start, passes the body up to Switch, which filters it and starts the
 * effector.
 */
#include "craft/play/gimmicks/scale_switch.h"

#include <algorithm>

#include "craft/play/gimmicks/scale_effector.h"
#include "craft/tags.h"

namespace velmor::physics {

void ScaleSwitchData::Keys(const JsonKeys& key) {
    key("max", max);
    key("min", min);
    key("duration", duration);
}

void ScaleSwitch::StartInPlay() {
    scale = object()->LocalScale().x;
    effector = object()->GetOrAdd<ScaleEffector>();
    InitCollision();
}

void ScaleSwitch::InitCollision() {
    for (const auto& collider : object()->GetAllInChildren<Collider>())
        collider->object()->GetOrAdd<ScaleSwitchCollision>();
}

void ScaleSwitch::Switch(Ref<RigidBody> _body) {
    if (!effector || effector->IsBusy() || _body->object()->Tag() != craft::define::Tag::TAG_DRAW_ROOT) return;
    if (std::ranges::count(collidedList, _body)) return;
    // A hit during a change returns above before it is listed, so that line can still switch
    // later.
    collidedList.push_back(_body);
    state = !state;
    // Worked out from the starting size, so repeated switching does not drift: at 2, with factors
    // 1.5 and 0.5, it goes 3, 1, 3.
    effector->StartScale(Id(), data.duration, Vec3(scale * (state ? data.max : data.min)), object()->Position(), false);
}

void ScaleSwitchCollision::OnCollision(const Collision& collision) {
    const Ref<ScaleSwitch> owner = object()->GetInParents<ScaleSwitch>();
    const Ref<RigidBody> body = collision.other->Body();
    if (owner && body) owner->Switch(body);
}

}  // namespace velmor::physics
