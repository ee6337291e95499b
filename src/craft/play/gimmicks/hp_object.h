#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "engine/core/event.h"
#include "engine/io/json_record.h"
#include "engine/physics/physics.h"

namespace velmor::physics {

class HPObjectUI;

/// Multiplies the damage of collisions with objects of one tag. Without a tag it does nothing.
struct HPObjectEffectData : JsonRecord<HPObjectEffectData> {
    std::string tag;
    float ratio = 0;

    void Keys(const JsonKeys& key);
};

struct HPObjectParameter : JsonRecord<HPObjectParameter> {
    bool receiveDamageOnCollision = true;
    /// How much of the own body's mass is taken off a blow from another body.
    float mass = 1;
    float hp = 1000;
    /// Taken off every hit, before the two limits.
    float def = 0;
    float maxDamage = 999999, minDamage = 1;
    HPObjectEffectData effect;
    bool isSkipDeadAction = false;
    /// Objects with these tags deal no damage.
    std::vector<std::string> ignoreTag;
    /// Seconds after a hit, and after the start, in which hits are ignored.
    float invisibleTime = 0.2f;
    /// Of the gauge, when it is made.
    float scale = 1;

    void Keys(const JsonKeys& key);
};

/// Hit points for the colliders on and below its object. Collisions, blasts and each DamageCollision use them up; then
/// the object fades and drops away.
class HPObject final : public Gimmick {
public:
    HPObjectParameter param;
    /// For each hit that counts: its damage and its point.
    Event<float, Vec2> onDamage;

    float HP() const { return param.hp - damage; }
    bool IsDead() const { return isDead; }
    bool Invincible() const { return time < param.invisibleTime; }

    /// Gives what is left of the damage after defence and limits, also when the hit is ignored.
    float Damage(float _damage, Vec2 _point);
    void TakeCollision(const Collision& _collision);
    void TakeBlast(const Collider& _trigger);
    void OnReset();

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void StartInPlay() override;
    void CreateUI();
    bool Ignores(const Object& _other) const;
    float ImpactOf(const Collision& _collision) const;
    void OnDamage(float _value, Vec2 _point);
    void Dead();
    Task FadeOut();
    void SetAlpha(float _alpha);
    void SetSolid(bool _isSolid);
    /// Leaves a body alone that is shared with other parts of a group.
    void SetOwnBodyKinematic(bool _isKinematic);

    Ref<HPObjectUI> ui;
    Ref<RigidBody> self;
    std::vector<Ref<Collider>> colliderList;
    /// At the end of the last frame, so before a collision took it away.
    Vec2 velocity{0};
    /// Taken so far.
    float damage = 0;
    Transient<TaskHandle> fade;
    bool isDead = false;
    /// Seconds since the last hit that counted.
    float time = 0;
    bool isKinematick = false;
};

/// Tells the HPObject on or above it what hits the colliders on its object.
class HPObjectCollision final : public Component, public ContactHandler {
public:
    void OnCollision(const Collision& collision) override;
    void OnOverlapEnter(Collider& other) override;
};

}  // namespace velmor::physics
