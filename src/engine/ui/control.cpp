/*
 * Follows the finger that pressed a control until it lifts, and reports a tap only for a click by
 * that finger. OnPointerUp must come before OnClick, as it hands the finger's id over to m_lifted.
 */
#include "engine/ui/control.h"

#include "engine/render/display.h"

namespace engine::ui {

Control::State Control::CurrentState() const {
    if (!Enabled()) return State::Disabled;
    if (m_finger && m_inside) return State::Pressed;
    return m_hovered ? State::Hovered : State::Normal;
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (m_finger) return;
    m_finger = event.id;
    m_inside = true;
}

void Control::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    const bool wasInside = std::exchange(m_inside, area()->LocalRect().Contains(area()->FromScreen(event.position)));
    if (wasInside && !m_inside) OnPointerExit();
}

void Control::OnPointerUp(const PointerEvent& event) {
    // Another finger's lift clears m_lifted and leaves the hold alone, so its click is no tap.
    m_lifted = IsHeldBy(event) ? std::exchange(m_finger, std::nullopt) : std::nullopt;
}

void Control::OnClick(const PointerEvent& event) {
    if (m_lifted == event.id) OnTap();
}

float Control::DragThreshold() const { return static_cast<float>(Display::Size().y) / 80; }

void Toggle::SetOn(bool on) {
    // Setting the value it already has tells nobody.
    if (std::exchange(m_on, on) == on) return;
    if (mark) mark->SetActive(on);
    Notify(onChange);
}

}  // namespace engine::ui
