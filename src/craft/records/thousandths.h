#pragma once

#include <cstdint>
#include <limits>

#include "engine/io/json_record.h"

namespace velmor::physics::craft {

/// `value` cut towards zero, and held within the range of `Integer` rather than left to overflow.
template <class Integer>
Integer Cut(float value) {
    using Limits = std::numeric_limits<Integer>;
    // As a float, the largest value becomes the power of two just past it.
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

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
        key.Write(name, value == real() ? stored : Cut<Integer>(value * 1000.0f));
    }
}

}  // namespace velmor::physics::craft
