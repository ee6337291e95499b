/*
 * Changes a body's size over time without touching its object's own scale, by scaling a pivot
 * object slipped in above the children. StartScale sets up the change, OnUpdate mixes from start
 * to target, and Reset takes the hierarchy apart so that a later StartScale builds it anew.
 */
#include "craft/play/gimmicks/scale_effector.h"

#include "engine/physics/rigid_body.h"

namespace velmor::physics {
namespace {

constexpr Vec2 kFarAway{999, 999};

void PlaceAt(Object& object, Vec2 point) { object.SetPosition({point, object.Position().z}); }

}  // namespace

void ScaleEffector::OnCreate() {
    if (std::exchange(isInitialized, true)) return;
    // Taken before the pivot is created, or the pivot would be in its own list.
    childList = object()->Children();
    rootTransform = Object::Create("rootTransform", object());
    for (const Ref<Object>& child : childList) child->SetParent(rootTransform, Keep::LocalPose);
}

Vec3 ScaleEffector::Scale() const {
    return object()->LocalScale() * (rootTransform ? rootTransform->LocalScale() : Vec3(1));
}

void ScaleEffector::SetScale(Vec3 _scale) {
    // With an own scale of 2 and a wanted size of 3 the pivot gets 1.5. An own scale of 0 gives no
    // finite factor, and the pivot then stays as it is.
    const Vec2 factor = Vec2(_scale) / Vec2(object()->LocalScale());
    if (IsFinite(factor)) rootTransform->SetLocalScale({factor, 1});
}

void ScaleEffector::StartScale(EntityId _tag, float _time, Vec3 _target, Vec3 _pivot, bool _autoDestroy) {
    OnCreate();
    currentTag = _tag;
    time = _time;
    current = 0;
    start = Scale();
    target = _target;
    autoDestroy = _autoDestroy;
    isBusy = true;

    std::vector<Vec2> positions;
    positions.reserve(childList.size());
    // Moving the pivot drags the children along, so their world positions are noted first and put
    // back after.
    for (const Ref<Object>& child : childList) positions.emplace_back(child ? child->Position() : Vec3(0));
    PlaceAt(*rootTransform, _pivot);
    for (size_t i = 0; i < childList.size(); ++i)
        if (childList[i]) PlaceAt(*childList[i], positions[i]);
    if (!positionLog) positionLog = std::move(positions);
}

void ScaleEffector::OnUpdate() {
    if (const auto body = Scale().x <= 0 ? object()->Get<RigidBody>() : nullptr) body->MoveTo(kFarAway);
    if (!isBusy) return;
    if (current < time) {
        // Here time is above 0, because current starts at 0 and is still below it. A change with a
        // time of 0 goes straight to the target in the next update.
        SetScale(glm::mix(start, target, current / time));
        current += Time::DeltaSeconds();
        return;
    }
    currentTag = {};
    isBusy = false;
    SetScale(target);
    if (autoDestroy) Destroy(this);
}

void ScaleEffector::Reset() {
    for (size_t i = 0; i < childList.size(); ++i) {
        if (!childList[i]) continue;
        childList[i]->SetParent(object(), Keep::LocalPose);
        if (positionLog) PlaceAt(*childList[i], (*positionLog)[i]);
    }
    Destroy(std::exchange(rootTransform, nullptr));
    childList.clear();
    positionLog.reset();
    isInitialized = isBusy = false;
    currentTag = {};
}

}  // namespace velmor::physics
