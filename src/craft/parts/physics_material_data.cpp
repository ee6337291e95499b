/*
 * Reads the surface values of a part from its record, and gives a scene object's collider a
 * surface of its own.
 */
#include "craft/parts/physics_material_data.h"

#include "craft/records/thousandths.h"
#include "engine/physics/collider.h"

namespace velmor::physics {

craft::PhysicsMaterialData::PhysicsMaterialData(const Json& _json) {
    if (_json.is_null()) return;
    // The default of 0.4 must go before parsing, because a missing key leaves the value as it is.
    // Bounciness already starts at 0.
    Friction = 0;
    ParseFromJSON(_json);
}

void craft::PhysicsMaterialData::Keys(const JsonKeys& key) {
    const auto nullAsZero = [&](const char* name, float& value, int64_t& stored) {
        if (const Json* found = key.Find(name); found && found->is_null())
            value = 0;
        else
            ThousandthsKey(key, name, value, stored);
    };
    nullAsZero("parts_bounciness", Bounciness, m_StoredBounciness);
    nullAsZero("parts_friction", Friction, m_StoredFriction);
}

void CollierSetting::OnStart() {
    // This is a copy, so the shared resource keeps its own values.
    PhysicsMaterial physicsMaterial = *Resources::Load<PhysicsMaterial>(RESOURCE_PATH);
    physicsMaterial.friction = friction;
    physicsMaterial.bounciness = bounsiness;
    object()->Get<Collider>()->SetMaterial(physicsMaterial);
}

}  // namespace velmor::physics
