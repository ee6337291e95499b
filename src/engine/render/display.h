#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

struct DisplayOptions {
    enum class Mode {
        Window,
        Offscreen,  ///< The same picture as in a window, without needing a display.
        Software,   ///< Needs neither a display nor OpenGL and opens at once, but draws coarser edges.
    };

    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    Mode mode = Mode::Window;
    std::string title;
};

/// The screen: a number of pixels that the application chooses, counted from the bottom left. A window of another size
/// shows it scaled, centred between black bars, and drawn at the window's own density.
class Display {
public:
    /// Stays open until the application ends. Throws std::runtime_error with one line for the user when there is no
    /// display or the font is missing.
    static void Open(const DisplayOptions& options);

    /// Gives the screen another size, and the window that size too, in the middle of the desktop again; a full-screen
    /// window keeps its own.
    static void SetSize(glm::ivec2 size);

    static glm::ivec2 Size();
    static glm::ivec2 WindowSize();

    /// Between screen pixels and window coordinates, which count from the top left.
    static Vec2 FromWindow(Vec2 windowPoint);
    static Vec2 ToWindow(Vec2 screenPoint);
};

}  // namespace engine
