#pragma once

// Internal to engine/render.

#include <memory>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Where the screen lies on a surface of another size.
struct Letterbox {
    Letterbox(glm::ivec2 screen, glm::ivec2 surface);

    float scale;
    Vec2 margin;
};

/// The open window and its renderer.
struct Device {
    Device() = default;
    Device(const Device&) = delete;
    ~Device();

    /// Throws std::logic_error unless the display is open.
    static const std::shared_ptr<Device>& Current();

    bool isOnScreen = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace engine
