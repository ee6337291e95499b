/*
 * Takes a part's touch reaction from contact to effect. Solid contacts and overlaps are traced to
 * the object behind the collider and meet in Touch, which filters by play mode, armed flag and the
 * other's tag, and starts React at most once per component. React waits a frame, then releases,
 * resizes or blasts the part. Each of these disarms it on the way, which also gives the part its
 * own colour back.
 */
#include "craft/play/hit_action_object.h"

#include <algorithm>

#include "craft/craft_state_manager.h"
#include "craft/parts/craft_parts.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/play/explode_collision.h"
#include "craft/play/explode_data.h"
#include "craft/play/goal_manager.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"

namespace velmor::physics::craft {
namespace {

using namespace define;

constexpr float kResizeSeconds = 0.1f;
/// For each step of a blast's power, and of its scale.
constexpr float kBlastAcceleration = 100, kBlastSeconds = 0.05f;

bool HasAnyTag(const Object& object, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, object.Tag()) != tags.end();
}

/// Shows the share of the time that has gone, once a frame; the last one stays short of 1.
Task Animate(float seconds, std::function<void(float)> show) {
    // The first call shows 0: a time of 0.1 with frames of 0.04 shows 0, 0.4 and 0.8. Callers that
    // need the final value set it themselves. With a time of 0 nothing is shown and nothing is
    // divided.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaSeconds()) {
        show(elapsed / seconds);
        co_await NextFrame();
    }
}

void MakeBlasting(Collider& collider, float power) {
    // With the skin it had as a solid, so that what rests on it is inside. Off and on again, so that what is inside is
    // reported as entering.
    collider.SetTrigger(true, true);
    collider.SetEnabled(false);
    collider.object()->GetOrAdd<ExplodeCollision>()->Play(power);
    collider.SetEnabled(true);
}

// Hides the part and switches its colliders off, but does not destroy the object.
void Vanish(Object& part) {
    for (const Ref<SpriteRenderer>& sprite : part.GetAllInChildren<SpriteRenderer>()) sprite->SetEnabled(false);
    for (const Ref<Animator>& animator : part.GetAllInChildren<Animator>()) animator->SetEnabled(false);
    for (const Ref<Collider>& collider : part.GetAllInChildren<Collider>()) collider->object()->SetActive(false);
}

}  // namespace

HitActionData::HitActionData(const Json& _json) {
    if (!_json.is_null()) ParseFromJSON(_json);
}

void HitActionData::UpDateData(bool _isUse, bool /*_isKinematic*/, HIT_OBJECT_TYPE _objectType,
                               HIT_ACTION_TYPE _actionType, int32_t _afterValue, MOVE_TYPE _moveType) {
    m_IsUse = _isUse;
    m_HitObjectType = _objectType;
    m_HitActionType = _actionType;
    m_HitAfterValue = _afterValue;
    m_MoveType = _actionType == HIT_ACTION_TYPE::KINEMATIC ? MOVE_TYPE::AFTER_MOVE : _moveType;
}

void HitActionData::Keys(const JsonKeys& key) {
    key("hit_action_use", m_IsUse);
    key("hit_object_type", m_HitObjectType);
    key("hit_action_type", m_HitActionType);
    key("hit_action_value", m_HitAfterValue);
    key("hit_move_type", m_MoveType);
}

Color HitActionObject::GetChengedColor(HIT_ACTION_TYPE _type) {
    switch (_type) {
        case HIT_ACTION_TYPE::KINEMATIC:
            return {1, 0.92156863f, 0.015686275f, 1};
        case HIT_ACTION_TYPE::SCALE:
            return {0, 1, 1, 1};
        case HIT_ACTION_TYPE::EXPLOSION:
            return {1, 0.5f, 0, 1};
    }
    // Reached by a type outside the enum, which a stored record can hold.
    return {};
}

void HitActionObject::Init(const Json& _json) {
    m_HitActionData = HitActionData(_json);
    ChangeColor();
    m_Parts = object()->Get<PhysicsParts>();
    m_Rigidbody = object()->Get<RigidBody>();
    // Nothing sets an editor part off, and a handler that is enabled costs a query in every step.
    SetEnabled(!m_Parts.As<CraftParts>());
    if (!m_Rigidbody) return;
    CraftRigidbodyUtil::SetIsKinematic(*m_Rigidbody, true);
    m_Rigidbody->SetGravityScale(0);
}

void HitActionObject::SetIsUse(bool _isUse) {
    m_HitActionData.SetIsUse(_isUse);
    ChangeColor();
}

bool HitActionObject::IsGroup() const { return object()->Tag() == Tag::TAG_GROUP; }

// A single part is only painted here, not restored; Disarm asks the part itself for that. A group
// goes either way.
void HitActionObject::ChangeColor() {
    if (IsGroup()) return IsUse() ? ChangeColorGroup() : ReturnColorGroup();
    const Ref<SpriteRenderer> sprite = object()->GetInChildren<SpriteRenderer>();
    if (sprite && IsUse()) sprite->color = GetChengedColor(HitActionType());
}

void HitActionObject::ChangeColorGroup() {
    for (const Ref<PhysicsParts>& part : object()->GetAllInChildren<PhysicsParts>()) {
        const bool keepsColor =
            HasAnyTag(*part->object(), {Tag::TAG_CLEAR_RANGE, Tag::TAG_GROUP, Tag::TAG_NOT_DRAW, Tag::TAG_TEXT_OBJECT,
                                        Tag::TAG_AREA_EFFECTER, Tag::TAG_POINT_EFFECTER, Tag::TAG_ELASTIC_CODE});
        if (keepsColor || !part->PrefabParts()) continue;
        if (const auto sprite = part->PrefabParts()->Get<SpriteRenderer>())
            sprite->color = GetChengedColor(HitActionType());
    }
}

void HitActionObject::ReturnColorGroup() {
    for (const Ref<PhysicsParts>& part : object()->GetAllInChildren<PhysicsParts>()) part->ChangeColor();
}

void HitActionObject::OnCollision(const Collision& collision) {
    if (HitObjectType() == HIT_OBJECT_TYPE::AREA) return;
    // The body's object stands for all of its colliders: a ball of a finished line gives the
    // line's root, which carries the draw tag. Without a body the collider's own object is tested.
    const Ref<RigidBody> body = collision.other->Body();
    Touch(body ? body->object() : collision.other->object());
}

void HitActionObject::OnOverlapStay(Collider& other) {
    // DRAW and PARTS ignore overlaps, just as AREA ignores solid contacts. What is tested is the
    // parent of the trigger's object, so the parent must carry both the tag and the part.
    if (HitObjectType() == HIT_OBJECT_TYPE::ALL || HitObjectType() == HIT_OBJECT_TYPE::AREA)
        Touch(other.object()->Parent());
}

bool HitActionObject::IsSetOffBy(const Object& _other) const {
    const auto takes = [&](HIT_OBJECT_TYPE kind, std::initializer_list<std::string_view> tags) {
        return (HitObjectType() == kind || HitObjectType() == HIT_OBJECT_TYPE::ALL) && HasAnyTag(_other, tags);
    };
    if (takes(HIT_OBJECT_TYPE::DRAW, {Tag::TAG_DRAW_SPHERE, Tag::TAG_DRAW_ROOT})) return true;
    // The tag alone is not enough here: HitCheckWall puts TAG_CLEAR_RANGE on its own object, which
    // need not be a part.
    return (takes(HIT_OBJECT_TYPE::PARTS, {Tag::TAG_PARTS, Tag::TAG_CLEAR_TARGET, Tag::TAG_GROUP}) ||
            takes(HIT_OBJECT_TYPE::AREA, {Tag::TAG_CLEAR_RANGE})) &&
           _other.Get<PhysicsParts>();
}

void HitActionObject::Touch(Ref<Object> _other) {
    if (m_IsAction || !IsUse() || CraftStateManager::PlayMode() != PLAY_MODE::PHYSICS) return;
    if (!_other || !IsSetOffBy(*_other)) return;
    // Set before the task starts, because the same contact may be reported again while React waits
    // or animates.
    m_IsAction = true;
    StartTask(React());
}

Task HitActionObject::React() {
    co_await NextFrame();
    switch (HitActionType()) {
        case HIT_ACTION_TYPE::KINEMATIC:
            Release();
            break;
        case HIT_ACTION_TYPE::SCALE:
            co_await Resize();
            break;
        case HIT_ACTION_TYPE::EXPLOSION:
            co_await Explode();
            break;
        default:
            // An unknown type leaves the component in place, but it is not set off again, because
            // m_IsAction stays true.
            co_return;
    }
    Destroy(this);
}

void HitActionObject::Disarm() {
    m_HitActionData.SetIsUse(false);
    if (IsGroup())
        ReturnColorGroup();
    else if (m_Parts)
        m_Parts->ChangeColor();
}

void HitActionObject::LetMove() {
    if (m_Rigidbody) CraftRigidbodyUtil::SetIsKinematic(*m_Rigidbody, false);
}

void HitActionObject::Release() {
    Disarm();
    LetMove();
    // A target that is already inside the goal changes no hit list when it is released, so the
    // check has to be asked for here.
    if (object()->Tag() == Tag::TAG_CLEAR_TARGET) GoalManager::StartClearCheck();
    for (const Ref<ElasticCordObject>& end : object()->GetAllInChildren<ElasticCordObject>()) end->RenewalExtend();
}

Task HitActionObject::Resize() {
    if (MoveType() == MOVE_TYPE::AFTER_MOVE) LetMove();
    Disarm();
    const Vec2 from = object()->LocalScale();
    // The value is a percentage of the present scale: 150 turns (2, 1) into (3, 1.5), and 100
    // keeps (2, 1).
    const Vec2 to = from * (static_cast<float>(m_HitActionData.HitAfterValue()) / 100);
    co_await Animate(kResizeSeconds, [&](float share) { object()->SetLocalScale({from + (to - from) * share, 1}); });
    object()->SetLocalScale({to, 1});
}

// The body is freed whatever the move type says. Disarm must come before the fade, as it gives the
// sprites their own colours again.
Task HitActionObject::Explode() {
    LetMove();
    Disarm();
    // What blasts is no target any more. A group stays one: as a part without a model it would be removed at once.
    for (const Ref<PhysicsParts>& part : IsGroup() ? object()->GetAllInChildren<PhysicsParts>() : std::vector{m_Parts})
        if (part->object()->Tag() != Tag::TAG_GROUP) part->object()->SetTag(Tag::TAG_PARTS);

    const ExplodeData blast(m_HitActionData.HitAfterValue());
    for (const Ref<Collider>& collider : object()->GetAllInChildren<Collider>())
        MakeBlasting(*collider, static_cast<float>(blast.Power()) * kBlastAcceleration);

    const Ref<RigidBody> body = RigidBody::AtOrAbove(object());
    const auto sprites = (body ? body->object() : object())->GetAllInChildren<SpriteRenderer>();
    const auto growth = static_cast<float>(blast.Scale());
    const Vec3 from = object()->LocalScale();
    // The growth also sets the duration: a scale of 4 takes 4 * 0.05 = 0.2 seconds, and half way
    // through, the sprites have alpha 0.5 and the part 2.5 times its size. A scale of 0 skips
    // straight to vanishing.
    co_await Animate(growth * kBlastSeconds, [&](float share) {
        // The list was taken before the frames passed, so a sprite may be gone by now.
        for (const Ref<SpriteRenderer>& sprite : sprites)
            if (sprite) sprite->color.a = 1 - share;
        object()->SetLocalScale(glm::mix(from, from * growth, share));
    });
    Vanish(*object());
}

}  // namespace velmor::physics::craft
