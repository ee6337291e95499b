/*
 * Fits cameras to the shape of the display, which is read once per component.
 */
#include "app/widgets/screen_fitting.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"

void velmor::physics::craft::CamerAspectFix::OnStart() {
    const Vec2 screen = Display::Size();
    // Height over width: 960 by 640 on a 1920 by 1080 screen compares 0.667 with 0.5625, so the
    // viewport becomes 0.844 wide.
    const float target = m_TargetHeight / m_TargetWidth, actual = screen.y / screen.x;
    const bool wider = target > actual;
    if (!(wider ? m_IsWidthChange : m_IsHeightChange)) return;
    object()->Get<Camera>()->viewport =
        Rect::Around(Vec2(0.5f), wider ? Vec2(actual / target, 1) : Vec2(1, target / actual));
}

void AspectProtector::OnCreate() {
    const Vec2 screen = Display::Size();
    const float aspect = screen.x / screen.y;
    // At 2:1 with the defaults, the size is multiplied by 1.778 / 2, about 0.889.
    if (aspect > screenSize.x / screenSize.y) object()->Get<Camera>()->size *= preferrdSize.x / preferrdSize.y / aspect;
}
