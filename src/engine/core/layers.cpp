#include "engine/core/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int LayerNumber(std::string_view name) {
    // Not a Global: a number may be kept in a constant, so it holds for the whole process.
    static std::vector<std::string> names{"Default"};
    const auto number = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (number == 32) throw std::length_error("more than 32 layers");
    if (number == names.size()) names.emplace_back(name);
    return static_cast<int>(number);
}

}  // namespace engine
