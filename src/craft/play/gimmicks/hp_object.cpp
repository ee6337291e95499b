/*
 * Gives an object hit points, a gauge and a death. HPObjectCollision on its colliders reports
 * contacts to TakeCollision and blasts to TakeBlast; these work out a raw amount and call Damage,
 * as DamageCollision does directly. Damage applies defence and limits, OnDamage books the result
 * and updates the display, and Dead starts the fade-out once the points are used up. OnReset
 * undoes all of this, using the body state noted at the start.
 */
#include "craft/play/gimmicks/hp_object.h"

#include <algorithm>

#include "craft/parts/physics_parts.h"
#include "craft/play/explode_data.h"
#include "craft/play/gimmicks/damage_collision.h"
#include "craft/play/gimmicks/hp_object_ui.h"
#include "craft/play/hit_action_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace velmor::physics {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// The damage for each unit of speed against a wall, and for each step of a blast's power.
constexpr float kWallDamage = 10, kBlastDamage = 100;

// A vector of almost no length has no usable direction, and normalizing it would divide by zero.
Vec2 UnitOrZero(Vec2 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : Vec2(0); }

// A body without gravity still counts for a hundredth of its speed: 10 becomes 0.1.
float WeighedSpeed(const RigidBody& body, Vec2 velocity) {
    return std::max(0.01f, body.GravityScale()) * glm::length(velocity);
}

}  // namespace

void HPObjectEffectData::Keys(const JsonKeys& key) {
    key("tag", tag);
    key("ratio", ratio);
}

void HPObjectParameter::Keys(const JsonKeys& key) {
    key("receiveDamageOnCollision", receiveDamageOnCollision);
    key("mass", mass);
    key("hp", hp);
    key("def", def);
    key("maxDamage", maxDamage);
    key("minDamage", minDamage);
    key("effect", effect);
    key("isSkipDeadAction", isSkipDeadAction);
    key("ignoreTag", ignoreTag);
    key("invisibleTime", invisibleTime);
    key("scale", scale);
}

void HPObject::StartInPlay() {
    self = RigidBody::AtOrAbove(object());
    // Noted for OnReset, because the fade-out changes it.
    isKinematick = self && self->IsKinematic();
    colliderList = object()->GetAllInChildren<Collider>();
    for (const Ref<Collider>& collider : colliderList) {
        // Such a collider reports no hits, but it stays in the list and so is switched by SetSolid
        // too.
        if (collider->object()->Get<DamageIgnoreCollision>()) continue;
        collider->object()->GetOrAdd<HPObjectCollision>();
        collider->SetEnabled(true);
    }
    ui = object()->GetInChildren<HPObjectUI>();
    if (!ui) CreateUI();
    damage = 0;
    ui->UpdateHPGauge(1);
}

void HPObject::CreateUI() {
    // Looked up before the display becomes a child, so that none of the display's own sprites can
    // be picked.
    const Ref<SpriteRenderer> sprite = object()->GetInChildren<SpriteRenderer>();
    const Ref<Object> display = Instantiate(HPObjectUI::kTemplatePath, object());
    ui = display->Get<HPObjectUI>();
    display->SetLocalScale({param.scale, param.scale, 1});

    if (const Ref<Object> anchor = object()->FindChild("hp_ui_anchor")) {
        display->SetPosition(anchor->Position());
    } else if (sprite) {
        const Vec2 size = sprite->Bounds().Size();
        // For a sprite 4 wide and 2 high this is (1, 1): level with the top edge, halfway from the
        // middle to the right side.
        display->SetLocalPosition({size.x * 0.25f, size.y * 0.5f, 0});
    }
}

void HPObject::OnUpdate() {
    // Counts the seconds since the last hit that was taken; OnDamage sets it back to 0.
    time += Time::DeltaSeconds();
    if (!self) return;
    const Vec2 undoScale = 1.f / Vec2(self->object()->LocalScale());
    // A body scale of 0 would give infinity, so the display then keeps the scale it had.
    if (IsFinite(undoScale)) ui->object()->SetLocalScale({undoScale, 1});
}

void HPObject::OnLateUpdate() {
    // ImpactOf uses this noted velocity, as the contact may already have changed the body's own.
    if (self) velocity = self->Velocity();
}

bool HPObject::Ignores(const Object& _other) const { return std::ranges::count(param.ignoreTag, _other.Tag()) > 0; }

void HPObject::TakeCollision(const Collision& _collision) {
    const Object& other = *_collision.other->object();
    if (other.Get<DamageIgnoreCollision>() || !param.receiveDamageOnCollision || Ignores(other)) return;
    const bool hasEffect = !param.effect.tag.empty() && other.Tag() == param.effect.tag;
    Damage(ImpactOf(_collision) * (hasEffect ? param.effect.ratio : 1), _collision.points.front());
}

float HPObject::ImpactOf(const Collision& _collision) const {
    const float speed = self ? WeighedSpeed(*self, velocity) : 0;
    if (const Ref<RigidBody> other = _collision.other->Body()) {
        // The speeds are added whatever their directions, and count as at least 1, so a heavy body
        // hurts even at rest. A mass of 2 at weighed speed 3 against a resting body of mass 1,
        // with param.mass 1, gives 2 * 3 - 1 = 5.
        const float blow = other->Mass() * std::max(1.f, speed + WeighedSpeed(*other, other->Velocity()));
        return std::max(0.f, blow - (self ? self->Mass() : 0) * param.mass);
    }
    const Vec2 toPoint = _collision.points.front() - Vec2(object()->Position());
    // The dot product is the cosine between the motion and the contact: speed 3 straight at a wall
    // gives 30, at 60 degrees 15. Moving away gives a negative value, which Damage raises to
    // minDamage.
    return speed * kWallDamage * glm::dot(UnitOrZero(toPoint), UnitOrZero(velocity));
}

void HPObject::TakeBlast(const Collider& _trigger) {
    const auto reaction = _trigger.object()->GetInParents<craft::HitActionObject>();
    if (!reaction || reaction->HitActionType() != craft::define::HIT_ACTION_TYPE::EXPLOSION) return;
    // The reaction stores the packed form: 100051001 holds power 5 and so deals 500 before
    // defence.
    const int32_t power = craft::ExplodeData(reaction->GetHitActionData().HitAfterValue()).Power();
    if (power > 0 && !Ignores(*_trigger.object()))
        Damage(static_cast<float>(power) * kBlastDamage, object()->Position());
}

float HPObject::Damage(float _damage, Vec2 _point) {
    // The lower limit is applied last and wins. With def 10, maxDamage 50 and minDamage 1, a blow
    // of 100 becomes 50 and one of 5 becomes 1.
    const float value = std::max(std::min(_damage - param.def, param.maxDamage), param.minDamage);
    OnDamage(value, _point);
    return value;
}

void HPObject::OnDamage(float _value, Vec2 _point) {
    // There is no display before the start, and so never in the editor.
    if (!ui || Invincible()) return;
    time = 0;
    // Listeners run before the damage is added, and receive the value before negative amounts are
    // cut to 0.
    onDamage.Raise(_value, _point);

    // A negative value must not heal.
    const float taken = std::max(0.f, _value);
    damage = std::min(param.hp, damage + taken);
    ui->UpdateHPGauge(param.hp > 0 ? HP() / param.hp : 0);
    ui->ShowDamageDisplay(taken, _point);
    if (damage >= param.hp) Dead();
}

void HPObject::Dead() {
    // Later hits on a dead object get here again; the flag lets only the first start the fade.
    if (!std::exchange(isDead, true) && !param.isSkipDeadAction) *fade = StartTask(FadeOut());
}

Task HPObject::FadeOut() {
    // While it fades, the object neither moves by physics nor collides.
    SetOwnBodyKinematic(true);
    SetSolid(false);
    for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::DeltaSeconds()) {
        SetAlpha(1 - elapsed / kFadeSeconds);
        co_await NextFrame();
    }
    // The last step of the loop may stop short: at 0.19 seconds the alpha is still 0.05.
    SetAlpha(0);
    SetOwnBodyKinematic(false);
}

void HPObject::OnReset() {
    if (!ui) return;
    time = damage = 0;
    isDead = false;
    ui->UpdateHPGauge(1);
    ui->Reset();
    // A fade still running would go on lowering the alpha after the reset and release the body at
    // its end.
    fade->Stop();
    SetOwnBodyKinematic(isKinematick);
    SetSolid(true);
    SetAlpha(1);
}

void HPObject::SetAlpha(float _alpha) {
    // The display is among the children, so the gauge and its texts fade as well.
    for (const auto& sprite : object()->GetAllInChildren<SpriteRenderer>()) sprite->color.a = _alpha;
    for (const auto& text : object()->GetAllInChildren<TextRenderer>()) text->color.a = _alpha;
}

void HPObject::SetSolid(bool _isSolid) {
    for (const Ref<Collider>& collider : colliderList)
        if (collider) collider->SetEnabled(_isSolid);
}

void HPObject::SetOwnBodyKinematic(bool _isKinematic) {
    // Within a part the body is the one on the part's own object; otherwise only this object is
    // looked at.
    const auto part = object()->GetInParents<craft::PhysicsParts>();
    if (const Ref<RigidBody> body = (part ? part->object() : object())->Get<RigidBody>())
        craft::CraftRigidbodyUtil::SetIsKinematic(*body, _isKinematic);
}

void HPObjectCollision::OnCollision(const Collision& collision) {
    const Ref<HPObject> owner = object()->GetInParents<HPObject>();
    // Only the handler on the collider that was touched passes the contact on, so that several
    // under one body do not count it more than once.
    if (owner && collision.own->object() == object()) owner->TakeCollision(collision);
}

void HPObjectCollision::OnOverlapEnter(Collider& other) {
    const Ref<HPObject> owner = object()->GetInParents<HPObject>();
    if (owner && other.IsTrigger()) owner->TakeBlast(other);
}

}  // namespace velmor::physics
