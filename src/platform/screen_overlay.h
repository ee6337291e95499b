#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"

namespace platform {

/// Something that the system would lay over the game's picture. The scene's UI camera draws it, in units of which
/// the screen is 640 high, counted from the bottom left.
class ScreenOverlay : public Renderer {
public:
    void OnCreate() override;
    Rect Bounds() const final;
    void Draw(Painter& painter) const final;

protected:
    static float PixelsPerUnit();
    static Vec2 ScreenSize();
    Affine UnitsToWorld() const;

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace platform
