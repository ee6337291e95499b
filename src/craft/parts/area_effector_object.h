#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

namespace engine {
class Renderer;
}

namespace velmor::physics::craft {

/// The sub-record "parts_area_effector". Both keys are required.
class AreaEffectorData : public JsonRecord<AreaEffectorData> {
public:
    static constexpr auto kPresence = JsonKeys::Presence::Required;

    /// Degrees, relative to the zone.
    float Angle = 0;
    float Power = 1;

    Json ConvertJson() const { return JsonKeys::Encode(*this); }
    void Keys(const JsonKeys& key);

private:
    int32_t m_StoredAngle = 0, m_StoredPower = 0;
};

/// A part that pushes every body inside it one way. In the editor it shows an arrow.
class AreaEffectorObject final : public Component {
public:
    static constexpr engine::Color Color = engine::Color::Hex(0x004f28);

    void Init(const Json& _json);
    Json ConvertJson() const { return data.ConvertJson(); }

    float Power() const { return data.Power; }
    void SetPower(float _power);
    float Angle() const { return data.Angle; }
    void SetAngle(float _angle);

    void OnUpdate() override;

private:
    void ApplyData();

    Ref<Object> guideUI;
    AreaEffectorData data;
};

/// The arrow of an area zone; it keeps its shape however the zone is stretched, and hides inside a group.
class AreaEffectorDirectionDisplay final : public Component {
public:
    Ref<Object> rotator, scale;

    void Init(Ref<AreaEffectorObject> _target);
    void OnLateUpdate() override;

private:
    Ref<AreaEffectorObject> target;
    Ref<Renderer> rendererObject;
};

}  // namespace velmor::physics::craft
