#pragma once

#include "engine/io/json_record.h"
#include "engine/physics/physics_material.h"
#include "engine/prelude.h"

namespace velmor::physics {

namespace craft {

/// A part's surface; the sub-record "parts_physics_material".
class PhysicsMaterialData : public JsonRecord<PhysicsMaterialData> {
public:
    PhysicsMaterialData() = default;
    /// A key that is missing reads as 0; null gives the defaults.
    explicit PhysicsMaterialData(const Json& _json);

    float Bounciness = 0;
    float Friction = 0.4f;

    Json ConvertJson() const { return JsonKeys::Encode(*this); }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    int64_t m_StoredBounciness = 0, m_StoredFriction = 0;
};

}  // namespace craft

/// Gives the collider of a scene's object a surface when it starts.
class CollierSetting final : public Component {
public:
    static constexpr char RESOURCE_PATH[] = "QuestionPhysicsMaterial";

    float bounsiness = 0;
    float friction = 0.4f;

    void OnStart() override;
};

}  // namespace velmor::physics
