#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

namespace velmor::physics::craft {

/// The sub-record "parts_point_effector". Its key is required.
class PointEffectorData : public JsonRecord<PointEffectorData> {
public:
    static constexpr auto kPresence = JsonKeys::Presence::Required;

    float Power = 1;

    Json ConvertJson() const { return JsonKeys::Encode(*this); }
    void Keys(const JsonKeys& key);

private:
    int32_t m_StoredPower = 0;
};

/// A part that pulls the bodies inside it to its centre or pushes them away, as its part type says.
class PointEffectorObject final : public Component {
public:
    static constexpr Color PositiveColor = Color::Hex(0x7a96b2);
    static constexpr Color NegativeColor = Color::Hex(0xb27ab2);

    void Init(const Json& _json);
    Json ConvertJson() const { return data.ConvertJson(); }

    float Power() const { return data.Power; }
    void SetPower(float _power);

private:
    void OnUpdatePower();

    PointEffectorData data;
};

}  // namespace velmor::physics::craft
