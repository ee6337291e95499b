#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
};

/// Draws what the enabled cameras see: first those with a render target, then the rest, each by rising order.
/// Drawing changes nothing that the game can read, so frames may be run without it.
class Graphics {
public:
    /// Draws into the window and shows the result.
    static void DrawFrame();

    /// Draws the screen now, at Display::Size, and reads it back.
    static Bitmap Screenshot();

    /// Culls, sorts and batches a frame without drawing it, for measuring.
    static FrameStats PrepareFrame();

private:
    friend class Camera;

    static void DrawIntoTarget(const Camera& camera);
};

}  // namespace engine
