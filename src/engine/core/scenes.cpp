/*
 * Changes scenes in two steps: Load only notes the name of a registered scene, and LoadRequested
 * later destroys the old roots and runs the new builder. The code that asks can so finish before
 * its own objects go.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, std::function<void()>, std::less<>>& Builders() {
    static std::map<std::string, std::function<void()>, std::less<>> builders;
    return builders;
}

struct State {
    std::string current, requested;
    bool quitting = false;
};
Global<State> g_state;

}  // namespace

void Scenes::Load(std::string_view name) {
    if (!Builders().contains(name)) return Log::Error("There is no scene \"{}\"", name);
    g_state->requested = name;
}

const std::string& Scenes::Current() { return g_state->current; }

void Scenes::Quit() { g_state->quitting = true; }

bool Scenes::IsQuitting() { return g_state->quitting; }

void Scenes::LoadRequested() {
    if (g_state->requested.empty()) return;
    // Taken out before anything is destroyed or built, so a Load called meanwhile is kept for the
    // next call instead of being cleared.
    const std::string name = std::exchange(g_state->requested, {});
    Lifecycle::DestroyRoots(false);

    // Set before the builder runs, so that Current already names the new scene there.
    g_state->current = name;
    const Assembly assembly;
    Guarded("a scene", Builders().at(name));
}

RegisterScene::RegisterScene(std::string_view name, std::function<void()> build) {
    if (!Builders().emplace(name, std::move(build)).second)
        throw std::logic_error(fmt::format("two scenes named \"{}\"", name));
}

}  // namespace engine
