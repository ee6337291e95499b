#pragma once

#include "scenes/theme/stage.h"

/// The layer of what only the capture camera sees: the frame in the zoom screen's overview.
inline constexpr char kOverviewLayer[] = "Overview";
/// A camera of this order draws over the field's background and under the field.
inline constexpr int kGridCameraOrder = -10;

/// Where the inner faces of the top and the right wall meet.
inline constexpr Vec2 kInnerCorner{6.2f, 4.9f};

struct Field {
    theme::Stage stage;
    /// What the capture camera draws while the zoom guide is on.
    std::shared_ptr<Texture> overview;
};

/// Builds what the editor and the play scene share: the stage, the cameras, the walls and goal walls, the drawing
/// area, the clear display, and the managers of parts, goal, drawing, music and capture.
Field SetUpField();

/// The pieces of the field that have files of their own.
void BuildWalls();
void BuildClearDisplay(theme::Box root);
