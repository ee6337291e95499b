#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/io/json_record.h"

namespace velmor::physics::craft {

/// Reads or writes a real value of a sub-record, which is stored in thousandths cut towards zero. `stored` remembers
/// what was read, so that a value nobody changed is written back as it was and not a thousandth less.
template <class Integer>
void ThousandthsKey(const engine::JsonKeys& key, const char* name, float& value, Integer& stored) {
    const auto real = [&] { return static_cast<float>(stored) / 1000.0f; };
    if (key.IsReading()) {
        if (!key.Find(name)) return;
        key.Read(name, stored);
        value = real();
    } else {
        const double cut = std::clamp<double>(std::trunc(value * 1000.0f), INT32_MIN, INT32_MAX);
        key.Write(name, value == real() ? stored : static_cast<Integer>(cut));
    }
}

}  // namespace velmor::physics::craft
