#include "engine/core/global.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::OnResetGlobals(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetGlobals() {
    // A destructor may use another Global and so bring it back; that one is then next.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace engine
