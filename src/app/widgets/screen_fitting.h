#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"

namespace velmor::physics::craft {

/// Gives the camera on its object a viewport of the target's shape, between bars, in its first frame.
class CamerAspectFix : public Component {
public:
    /// Whether there may be bars at the sides, and at the top and bottom.
    bool m_IsWidthChange = true, m_IsHeightChange = true;
    float m_TargetWidth = 960, m_TargetHeight = 640;

    void OnStart() override;
};

}  // namespace velmor::physics::craft

/// On a screen of a wider shape than `screenSize`, zooms the camera on its object in until it sees the width that it
/// would see on one shaped like `preferrdSize`.
class AspectProtector : public Component {
public:
    Vec2 screenSize{16, 9}, preferrdSize{16, 9};
    Ref<ui::Canvas> canvasScaler;

    void OnCreate() override;
};
