#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard Base64 with padding and without line breaks.
std::string EncodeBase64(std::string_view bytes);

/// Skips white space; none for any other foreign character or for wrong padding.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
