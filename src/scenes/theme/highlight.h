#pragma once

#include "engine/ui/control.h"
#include "scenes/theme/box.h"

namespace theme {

/// Makes a control's plate answer the player: it glows under the mouse, lights up when pressed, and the whole control
/// dims while it is not enabled.
class Highlight final : public Component {
public:
    /// Draws the edge and glow on `plate`, over its fill, and sets the highlight up on the control.
    static Ref<Highlight> Attach(Ref<ui::Control> control, const Builder& plate, float radius = kRadius);

    /// The edge and glow take this image's colour at full strength; they are cyan without one.
    Ref<ui::Image> colorSource;
    /// While nothing is happening.
    float restingGlow = 0.3f, restingEdge = 0.9f;
    /// How far a press lightens the plate.
    float flash = 0.3f;

    void OnEnable() override { Show(1); }
    void OnLateUpdate() override;

private:
    /// Goes that share of the way to the look that the control's state calls for.
    void Show(float share);

    Ref<ui::Control> m_control;
    Ref<ui::Image> m_light, m_glow, m_edge;
    float m_excitement = 0, m_dimness = 0;
};

}  // namespace theme
