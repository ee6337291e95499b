/*
 * Lights up a control's plate according to the control's state. Attach puts three images on the
 * plate, which may be another object than the control; each late update then eases an excitement
 * and a dimness towards the state and colours the images from them.
 */
#include "scenes/theme/highlight.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace theme {

Ref<Highlight> Highlight::Attach(Ref<ui::Control> control, const Builder& plate, float radius) {
    const Assembly wiredFirst;
    const auto highlight = control->object()->Add<Highlight>();
    highlight->m_control = control;
    highlight->m_light = plate.Add<ui::Image>(FillSprite(radius));
    highlight->m_glow = plate.Add<ui::Image>(GlowSprite(radius), kWhite, kGlowReach);
    highlight->m_edge = plate.Add<ui::Image>(EdgeSprite(radius));
    return highlight;
}

// The exponential makes the easing independent of the frame rate: at 1/60 s the share is about
// 0.34.
void Highlight::OnLateUpdate() { Show(1 - std::exp(-25 * Time::DeltaSeconds())); }

void Highlight::Show(float share) {
    using State = ui::Control::State;
    const State state = m_control->CurrentState();
    // A press shows at once, however short it is.
    m_excitement = state == State::Pressed ? 1 : glm::mix(m_excitement, state == State::Hovered ? 0.4f : 0, share);
    m_dimness = glm::mix(m_dimness, state == State::Disabled ? 1.0f : 0.0f, share);

    const Color color = colorSource ? colorSource->color : kCyan;
    // A greyed plate gives no light.
    const float vividness = std::min(4 * (std::max({color.r, color.g, color.b}) - 0.5f), 1.0f);
    m_light->color = color.WithAlpha(flash * m_excitement);
    // Vividness is 1 when the strongest channel is 0.75 or more, 0.4 at 0.6 and 0 at 0.5.
    m_glow->color = color.WithAlpha(glm::mix(restingGlow, 1.0f, m_excitement) * (1 - m_dimness) * vividness);
    m_edge->color = Mix(color.WithAlpha(restingEdge), Mix(color.WithAlpha(1), kWhite, 0.4f), m_excitement);
    m_control->area()->tint = Mix(kWhite, {0.75f, 0.75f, 0.85f, 0.4f}, m_dimness);
}

}  // namespace theme
