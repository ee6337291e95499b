#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON value whose objects keep their keys in insertion order. Include json.h to work with one.
using Json = nlohmann::ordered_json;

}  // namespace engine
