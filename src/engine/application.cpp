#include "engine/application.h"

#include <algorithm>
#include <thread>

#ifdef BRIX_MIMALLOC
#include <mimalloc.h>
#endif

#include "engine/core/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/input/devices.h"
#include "engine/input/keys.h"
#include "engine/input/pointers.h"
#include "engine/input/text_input.h"
#include "engine/io/http.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"

namespace engine {

Application::Application(const DisplayOptions& display, const Clock& clock) {
#ifdef BRIX_MIMALLOC
    // Memory once used is kept: a craft switched between editing and play is built again in the same pages, which
    // would otherwise have gone back to the system and come back one fault at a time.
    mi_option_disable(mi_option_allow_decommit);
#endif
    try {
        Display::Open(display);
    } catch (...) {
        ResetGlobals();
        throw;
    }
    Time::SetClock(clock);
    Lifecycle::SetBeforeDestruction(Pointers::CancelLost);
}

Application::~Application() {
    Guarded("the end of the scene", [] { Lifecycle::DestroyRoots(true); });
    Guarded("the end of the run", ResetGlobals);
}

void Application::Run() {
    using std::chrono::steady_clock;
    steady_clock::time_point due = steady_clock::now();
    while (!Scenes::IsQuitting()) {
        Frame(true);
        // A late frame is not made up for.
        due = std::max(due + kFrameDuration, steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Frame(bool draw) {
    Time::BeginFrame();
    Http::Poll();

    PollDevices();
    Keys::Deliver();
    TextInput::Deliver();
    Pointers::Deliver();

    Lifecycle::RunStarts();
    Physics::RunSteps();
    Lifecycle::RunUpdates();
    Tasks::ResumeDue();
    Animator::AdvanceAll();
    Lifecycle::RunLateUpdates();
    ui::UpdateLayout();
    Pointers::CancelLost();

    if (draw) Graphics::DrawFrame();

    Tasks::ResumeEndOfFrame();
    Lifecycle::DestroyDoomed();
    Scenes::LoadRequested();
}

}  // namespace engine
