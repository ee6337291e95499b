#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/json_fwd.h"

namespace engine {

/// The deepest nesting of lists and objects that is read. Copying or writing a value recurses once a level.
inline constexpr size_t kMaxJsonDepth = 128;

/// The one way to read JSON; none for text that is malformed or nested too deeply. Integers become signed 64-bit
/// values, or doubles when they do not fit. Of a repeated key the last value counts.
std::optional<Json> ParseJson(std::string_view text);

/// Compact UTF-8 text. Bytes that are not UTF-8 are written as U+FFFD.
std::string WriteJson(const Json& value);

}  // namespace engine
