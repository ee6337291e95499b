/*
 * Resizes bodies that enter a trigger. An entry passes three gates: the tag filter, the count of
 * the body's colliders inside, and a check for a change that this area already has running. After
 * them the new size is worked out from the present one and handed to the body's ScaleEffector,
 * which carries it out over time.
 */
#include "craft/play/gimmicks/scale_area.h"

#include <algorithm>

#include "craft/play/gimmicks/scale_effector.h"
#include "craft/tags.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics {
namespace {

template <class Key, class Value>
auto Find(std::vector<std::pair<Key, Value>>& pool, const Key& key) {
    return std::ranges::find(pool, key, &std::pair<Key, Value>::first);
}

}  // namespace

Vec3 ScaleAreaData::AppliedTo(Vec3 _scale) const {
    switch (operatorType) {
        case Operator::Add:
            return _scale + Vec3(value, value, 0);
        case Operator::Sub:
            return _scale - Vec3(value, value, 0);
        case Operator::Mul:
            return _scale * value;
        case Operator::Div:
            // Dividing by 0 leaves the size as it is.
            return value == 0 ? _scale : _scale / value;
    }
    return _scale;
}

void ScaleAreaData::Keys(const JsonKeys& key) {
    key("value", value);
    key("duration", duration);
    key("onlySelectedObject", onlySelectedObject);
    key("operatorType", operatorType);
}

void ScaleArea::OnStart() {
    if (const auto sprite = object()->Get<SpriteRenderer>()) sprite->color = color;
    Gimmick::OnStart();
}

void ScaleArea::OnOverlapEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (!body) return;
    Object& target = *body->object();
    if (data.onlySelectedObject && target.Tag() != craft::define::Tag::TAG_CLEAR_TARGET) return;

    if (const auto inside = Find(collidePool, body); inside != collidePool.end()) {
        ++inside->second;
        return;
    }
    // Counted before the busy check below, so that exits still balance entries when no change is
    // started.
    collidePool.emplace_back(body, 1);

    const Ref<ScaleEffector> effector = target.GetOrAdd<ScaleEffector>();
    if (effector->IsBusy() && effector->Tag() == Id()) return;
    const Ref<ScaleAreaLimitter> limitter = target.GetInChildren<ScaleAreaLimitter>();
    // Works from the size of the moment, even in the middle of another area's change. Without a
    // limitter the floor is 0: 1 minus 1.5 gives 0, not -0.5.
    const Vec3 scale = glm::max(data.AppliedTo(effector->Scale()), limitter ? limitter->limit : 0.f);
    effector->StartScale(Id(), data.duration, scale, other.object()->Position(), false);
    // The first scale noted for an effector is kept when the body comes back.
    if (Find(targetPool, effector) == targetPool.end()) targetPool.emplace_back(effector, target.LocalScale());
}

void ScaleArea::OnOverlapExit(Collider& other) {
    const auto inside = Find(collidePool, other.Body());
    // With two colliders inside the count goes 2, 1, 0, and just the last exit lets the body be
    // resized again.
    if (inside != collidePool.end() && --inside->second == 0) collidePool.erase(inside);
}

void ScaleArea::OnReset() {
    for (const auto& [effector, scale] : std::exchange(targetPool, {}))
        if (effector) effector->object()->SetLocalScale({scale, 0});
}

}  // namespace velmor::physics
