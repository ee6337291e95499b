#pragma once

#include "engine/core/clock.h"
#include "engine/render/display.h"

namespace engine {

/// One run of the engine. Its end destroys every object and every Global, so another may follow in the same process.
class Application {
public:
    /// Throws when the display cannot be opened. The clock must outlive the application.
    Application(const DisplayOptions& display, const Clock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs 60 frames a second until something quits.
    void Run();
    /// One frame. Drawing changes nothing that the game can see, so tests go without.
    void Frame(bool draw = false);
};

}  // namespace engine
