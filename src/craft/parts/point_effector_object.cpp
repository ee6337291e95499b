/*
 * Reads the strength of a point effector and passes it to the force and the colours of the part's
 * model. Init and SetPower both end in OnUpdatePower, which needs the part's type and model to be
 * set already.
 */
#include "craft/parts/point_effector_object.h"

#include "craft/parts/physics_parts.h"
#include "craft/records/thousandths.h"
#include "craft/tags.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics::craft {

void PointEffectorData::Keys(const JsonKeys& key) { ThousandthsKey(key, "point_effector_power", Power, m_StoredPower); }

void PointEffectorObject::Init(const Json& _json) {
    data.ParseFromJSON(_json);
    OnUpdatePower();
}

void PointEffectorObject::SetPower(float _power) {
    data.Power = _power;
    OnUpdatePower();
}

void PointEffectorObject::OnUpdatePower() {
    const Ref<PhysicsParts> part = object()->Get<PhysicsParts>();
    const Ref<Object> model = part->PrefabParts();
    // Without a model the power is only stored.
    if (!model) return;

    const bool pulls = part->Uuid() == define::SpecalPartsUUID::PARTS_POINT_EFFECTPOR_A;
    const bool pushes = part->Uuid() == define::SpecalPartsUUID::PARTS_POINT_EFFECTPOR_B;
    for (const Ref<SpriteRenderer>& sprite : model->GetAllInChildren<SpriteRenderer>())
        sprite->color = pulls ? NegativeColor : pushes ? PositiveColor : Color();
    // The sign comes from the part type, not the record: a stored power of 3 becomes -3 on a
    // pulling part, while Power still returns 3.
    if (const Ref<PointForce> force = model->GetInChildren<PointForce>())
        force->magnitude = pulls ? -data.Power : data.Power;
}

}  // namespace velmor::physics::craft
