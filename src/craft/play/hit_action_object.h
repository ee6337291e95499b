#pragma once

#include "engine/io/json_record.h"
#include "engine/physics/contact_handler.h"
#include "engine/prelude.h"

namespace engine {
class RigidBody;
}

namespace velmor::physics::craft {

namespace define {

/// What sets a reaction off: any of a drawn line, a part and a goal range, or one of them.
enum class HIT_OBJECT_TYPE : int32_t { ALL, DRAW, PARTS, AREA };
/// KINEMATIC releases a fixed part.
enum class HIT_ACTION_TYPE : int32_t { KINEMATIC, SCALE, EXPLOSION };
enum class MOVE_TYPE : int32_t { MOVE, NOT_MOVE, AFTER_MOVE };

}  // namespace define

class PhysicsParts;

/// A part's touch reaction; the sub-record "parts_hit_action". Stored values are not tested for their range.
class HitActionData : public JsonRecord<HitActionData> {
public:
    HitActionData() = default;
    /// Null gives the defaults.
    explicit HitActionData(const Json& _json);

    Json ConvertJson() const { return JsonKeys::Encode(*this); }
    /// A release always gets the move type AFTER_MOVE. `_isKinematic` is not stored.
    void UpDateData(bool _isUse, bool _isKinematic, define::HIT_OBJECT_TYPE _objectType,
                    define::HIT_ACTION_TYPE _actionType, int32_t _afterValue, define::MOVE_TYPE _moveType);

    /// The reaction is armed.
    bool IsUse() const { return m_IsUse; }
    void SetIsUse(bool _isUse) { m_IsUse = _isUse; }
    define::HIT_OBJECT_TYPE HitObjectType() const { return m_HitObjectType; }
    define::HIT_ACTION_TYPE HitActionType() const { return m_HitActionType; }
    /// The new size in percent for SCALE, and an ExplodeData's packed value for EXPLOSION.
    int32_t HitAfterValue() const { return m_HitAfterValue; }
    define::MOVE_TYPE MoveType() const { return m_MoveType; }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    bool m_IsUse = false;
    define::HIT_OBJECT_TYPE m_HitObjectType = define::HIT_OBJECT_TYPE::ALL;
    define::HIT_ACTION_TYPE m_HitActionType = define::HIT_ACTION_TYPE::KINEMATIC;
    int32_t m_HitAfterValue = 100;
    define::MOVE_TYPE m_MoveType = define::MOVE_TYPE::MOVE;
};

/// Carries out a part's touch reaction, a frame after the first contact of the right kind in play, and then removes
/// itself. While the reaction is armed, the part has its colour.
class HitActionObject final : public Component, public ContactHandler {
public:
    static Color GetChengedColor(define::HIT_ACTION_TYPE _type);

    /// Leaves the part's body fixed and weightless until the part gives it its values.
    void Init(const Json& _json);
    const HitActionData& GetHitActionData() const { return m_HitActionData; }
    Json ConvertJson() const { return m_HitActionData.ConvertJson(); }

    bool IsUse() const { return m_HitActionData.IsUse(); }
    void SetIsUse(bool _isUse);
    define::HIT_OBJECT_TYPE HitObjectType() const { return m_HitActionData.HitObjectType(); }
    define::HIT_ACTION_TYPE HitActionType() const { return m_HitActionData.HitActionType(); }
    define::MOVE_TYPE MoveType() const { return m_HitActionData.MoveType(); }

    void ChangeColor();
    /// Give every solid part on or below this object the reaction's colour, or its own again.
    void ChangeColorGroup();
    void ReturnColorGroup();

    void OnCollision(const Collision& collision) override;
    void OnOverlapEnter(Collider& other) override { OnOverlapStay(other); }
    void OnOverlapStay(Collider& other) override;

private:
    bool IsGroup() const;
    bool IsSetOffBy(const Object& _other) const;
    void Touch(Ref<Object> _other);
    Task React();
    void Disarm();
    void LetMove();
    void Release();
    Task Resize();
    Task Explode();

    HitActionData m_HitActionData;
    Ref<PhysicsParts> m_Parts;
    /// None for a member of a group.
    Ref<RigidBody> m_Rigidbody;
    /// It has been set off.
    bool m_IsAction = false;
};

}  // namespace velmor::physics::craft
