#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "scenes/theme/box.h"

namespace theme {

/// Sorting and pick orders on the UI layer.
inline constexpr int kSceneOrder = 0, kDialogOrder = 100, kFaderOrder = 300;

struct Stage {
    /// At x = -20 and of size 5, so 64 canvas units make a world unit. It draws after any camera of a lower order.
    Ref<Camera> camera;
    Ref<ui::Canvas> canvas;
    /// The canvas, to build on.
    Box root;
};

/// What lies behind a scene's UI.
enum class Behind { Wallpaper, World };

/// Builds what every scene has: the event system, the sound and call managers, the UI camera, the scene's canvas, and
/// the dialog manager with its own canvas and backdrop. Call it first.
Stage SetUpStage(Behind behind = Behind::Wallpaper);

/// What a window of one dialog has, before any scene: the event system, the UI camera and a canvas of this size on
/// the wallpaper, for a screen of the same shape. Nothing in it plays sound or reads the player's data.
Stage SetUpWindowStage(Vec2 size);

/// Another canvas on the UI layer.
Box AddCanvas(std::string name, int order);

/// Puts bars above and below the camera's view on a screen narrower than 3:2, so that the canvas is always 640 high.
/// A world camera needs it to stay in line with the UI camera.
void FitToScreen(Ref<Camera> camera);

}  // namespace theme
