#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of layers, one bit each. Cameras and physics queries choose objects by it.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The number of a layer, given out the first time its name is used; 0 is "Default". There are at most 32.
int LayerNumber(std::string_view name);

template <class... Names>
LayerMask MaskOf(const Names&... names) {
    return (... | (LayerMask{1} << LayerNumber(names)));
}

}  // namespace engine
