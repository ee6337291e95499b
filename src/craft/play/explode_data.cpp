/*
 * Packs a blast's power and scale into one integer and takes them apart again. The getters decode
 * the packed value, so they return what was left after cutting and limiting, not what a setter was
 * given.
 */
#include "craft/play/explode_data.h"

#include <cmath>

namespace velmor::physics::craft {
namespace {

constexpr int32_t Unit(int digits) { return digits > 1 ? 10 * Unit(digits - 1) : 1; }

constexpr int32_t kPowerBase = Unit(ExplodeData::POWER_DIGIT), kScaleBase = Unit(ExplodeData::SCALE_DIGIT);
/// The place value of the power's last digit.
constexpr int32_t kPowerPlace = 10 * kScaleBase;
// These come to 204747 and 8999. Packed together they make 2147479999, which still fits an
// int32_t.
constexpr int32_t kMaxPower = INT32_MAX / kPowerPlace - 1 - kPowerBase, kMaxScale = kPowerPlace - 1 - kScaleBase;

int32_t Magnitude(float value, int32_t max) {
    return static_cast<int32_t>(std::fmin(std::abs(value), static_cast<float>(max)));
}

}  // namespace

int32_t ExplodeData::CreateData(float _power, float _scale) {
    const int32_t digits =
        (kPowerBase + Magnitude(_power, kMaxPower)) * kPowerPlace + kScaleBase + Magnitude(_scale, kMaxScale);
    // Power -5 and scale 1 give -100051001. Dividing by 10000 leaves -10005, hence -5, and the
    // remainder 1001 gives scale 1.
    return _power < 0 ? -digits : digits;
}

void ExplodeData::SetData(int32_t _data) {
    data = _data;
    power = GetPower();
    scale = GetScale();
}

void ExplodeData::SetPower(int32_t _power) {
    power = _power;
    Pack();
}

void ExplodeData::SetScale(int32_t _scale) {
    scale = _scale;
    Pack();
}

int32_t ExplodeData::GetPower() const {
    const int32_t digits = data / kPowerPlace;
    return digits > 0 ? digits - kPowerBase : digits < 0 ? digits + kPowerBase : 0;
}

int32_t ExplodeData::GetScale() const {
    return data / kPowerPlace == 0 ? 1 : std::abs(data % kPowerPlace) - kScaleBase;
}

}  // namespace velmor::physics::craft
