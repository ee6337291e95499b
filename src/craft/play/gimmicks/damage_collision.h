#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "engine/core/event.h"
#include "engine/physics/contact_handler.h"

namespace velmor::physics {

/// The colliders on its object take no damage, and running into them does none.
class DamageIgnoreCollision final : public Component {};

/// Deals a fixed damage to each HPObject that runs into the colliders on its object, or enters them if they are
/// triggers.
class DamageCollision final : public Gimmick, public ContactHandler {
public:
    float damage = 0;
    /// After each hit that it deals.
    Event<> onDamage;
    std::vector<std::string> ignoreTags;

    void OnCollision(const Collision& collision) override;
    void OnOverlapEnter(Collider& other) override;

private:
    bool IsTarget(const Collider& _other) const;
    void Hit(const Collider& _other, Vec2 _point);
};

}  // namespace velmor::physics
