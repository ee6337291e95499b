/*
 * Opens the window and its SDL renderer, and converts points between screen pixels and window
 * coordinates. Display::Open starts SDL's video, builds a Device step by step and stores it in
 * g_screen once it is complete, so Device::Current throws until then. The screen's size lives
 * there too: a Letterbox fits it into a surface, and FromWindow and ToWindow undo one another
 * through the same fit. SetSize needs an open display, while Size and WindowSize also answer
 * before that.
 */
#include "engine/render/display.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/render/device.h"
#include "engine/render/font.h"
#include "engine/render/x11_connection.h"

namespace engine {
namespace {

struct Screen {
    // The default options' size, so that Size has an answer before Open.
    glm::ivec2 size = DisplayOptions().size;
    std::shared_ptr<Device> device;
};

Global<Screen> g_screen;

[[noreturn]] void FailToOpen(const char* reason) {
    throw std::runtime_error(std::string("cannot open the display: ") + reason);
}

void StartVideo(DisplayOptions::Mode mode) {
    using Mode = DisplayOptions::Mode;
    if (mode != Mode::Window) {
        const bool software = mode == Mode::Software;
        // Must be set before the subsystem starts, which reads it. The override priority wins over
        // an environment variable of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, software ? "dummy" : "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());

    // Finding no display, SDL falls back to a driver that shows nothing.
    if (mode == Mode::Window && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // No Device exists yet whose destructor would undo the start.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailToOpen("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

}  // namespace

Letterbox::Letterbox(glm::ivec2 screen, glm::ivec2 surface) {
    // At least 1, so that the scale never becomes zero: FromWindow divides by it. A screen of
    // 1280x720 on a surface of 1920x1200 has the ratios 1.5 and 1.67, hence the scale 1.5 and the
    // margin (0, 60).
    const Vec2 ratio = Vec2(glm::max(surface, 1)) / Vec2(screen);
    scale = std::min(ratio.x, ratio.y);
    margin = glm::round((Vec2(surface) - Vec2(screen) * scale) / 2.0f);
}

// Also runs for a half-opened device, whose missing parts are null. The renderer goes before the
// window it draws into, and the subsystem last.
Device::~Device() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const std::shared_ptr<Device>& Device::Current() {
    if (!g_screen->device) throw std::logic_error("the display is not open");
    return g_screen->device;
}

void Display::Open(const DisplayOptions& options) {
    // Comes first, so that a missing font fails before a window appears.
    Font::CheckInstalled();
    StartVideo(options.mode);
    // From here on a throw destroys the device, which closes what was opened.
    auto device = std::make_shared<Device>();
    device->isOnScreen = options.mode == DisplayOptions::Mode::Window;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    device->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    if (!device->window) FailToOpen(SDL_GetError());

    // Offscreen keeps 0, which leaves the choice of renderer to SDL.
    Uint32 kind = 0;
    if (options.mode == DisplayOptions::Mode::Software)
        kind = SDL_RENDERER_SOFTWARE;
    else if (options.mode == DisplayOptions::Mode::Window)
        kind = SDL_RENDERER_PRESENTVSYNC;
    device->renderer = SDL_CreateRenderer(device->window, -1, kind);
    if (!device->renderer) FailToOpen(SDL_GetError());
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") EndOnLostX11Connection();
    *g_screen = {options.size, std::move(device)};
}

void Display::SetSize(glm::ivec2 size) {
    g_screen->size = size;
    SDL_Window* window = Device::Current()->window;
    // The flag for a full-screen desktop window contains this bit.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return;
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

glm::ivec2 Display::Size() { return g_screen->size; }

glm::ivec2 Display::WindowSize() {
    glm::ivec2 size = Size();
    if (g_screen->device) SDL_GetWindowSize(g_screen->device->window, &size.x, &size.y);
    return size;
}

Vec2 Display::FromWindow(Vec2 windowPoint) {
    const Letterbox box(Size(), WindowSize());
    // In the example of 1920x1200, the window point (0, 60) becomes (0, 0) and, once flipped, (0,
    // 720): the screen's top left.
    const Vec2 point = (windowPoint - box.margin) / box.scale;
    return {point.x, static_cast<float>(Size().y) - point.y};
}

Vec2 Display::ToWindow(Vec2 screenPoint) {
    const Letterbox box(Size(), WindowSize());
    return Vec2(screenPoint.x, static_cast<float>(Size().y) - screenPoint.y) * box.scale + box.margin;
}

}  // namespace engine

#if __has_feature(address_sanitizer)
// Once the graphics driver is unloaded, the memory that its own globals hold would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
// The message bus that SDL talks to about the window keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif
