#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"

namespace platform {

/// Something that the system would lay over the game's picture. The scene's UI camera draws it, in units of which
/// the picture is 640 high, counted from its bottom left.
class ScreenOverlay : public Renderer {
public:
    /// The game's picture in screen pixels: the screen, less any bars that keep its shape.
    static Rect Picture();

    void OnCreate() override;
    Rect Bounds() const final;
    void Draw(Painter& painter) const final;

protected:
    static float PixelsPerUnit();
    static Vec2 ScreenSize();
    static Affine UnitsToWorld();

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace platform
