#pragma once

#include <cstdint>

namespace velmor::physics::craft {

/// A blast's power and scale, packed into the one integer that a touch reaction stores. Its decimal digits are
/// 10000 + |power| followed by 1000 + scale, and its sign is the power's: 5 and 1 make 100051001. A value too short to
/// be unpacked has power 0 and scale 1.
class ExplodeData {
public:
    static constexpr int POWER_DIGIT = 5, SCALE_DIGIT = 4;

    ExplodeData() = default;
    explicit ExplodeData(int32_t _data) { SetData(_data); }

    /// Fractions are cut off, and what does not fit becomes the largest that does.
    static int32_t CreateData(float _power, float _scale);

    int32_t Data() const { return data; }
    void SetData(int32_t _data);
    int32_t Power() const { return GetPower(); }
    void SetPower(int32_t _power);
    int32_t Scale() const { return GetScale(); }
    void SetScale(int32_t _scale);

    int32_t GetPower() const;
    int32_t GetScale() const;

private:
    void Pack() { data = CreateData(static_cast<float>(power), static_cast<float>(scale)); }

    int32_t power = 0, scale = 1, data = 0;
};

}  // namespace velmor::physics::craft
