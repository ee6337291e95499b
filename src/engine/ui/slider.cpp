/*
 * Turns a pointer position on the track into a stepped value and places the handle and fill by
 * their anchors. Dragging and tapping end in MoveTo, which rounds and hands over to SetValue; that
 * clamps, updates the areas and notifies on a change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine::ui {

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    // Clamps the old value to the new range and moves the handle even if the value stays.
    SetValue(m_value);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    const float before = std::exchange(m_value, std::clamp(value, m_min, m_max));
    Vec2 start(0.5f), end(0.5f);
    start[Axis()] = 0;
    end[Axis()] = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    if (handle) handle->SetAnchor(end);
    if (fill) fill->SetAnchors(start, end);
    if (m_value != before) Notify(onChange);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsHeldBy(event)) return;
    m_grip.reset();
    // Keeping the offset stops the handle from jumping to the finger when it is dragged.
    if (handle->ScreenRect().Contains(event.position)) m_grip = event.position - handle->ToScreen().origin;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event)) MoveTo(event.position - m_grip.value_or(Vec2(0)));
}

void Slider::OnPointerUp(const PointerEvent& event) {
    // Without a grip this was a press on the track, which takes effect on release unless it was
    // cancelled.
    if (IsHeldBy(event) && !event.cancelled && !m_grip) MoveTo(event.position);
    Control::OnPointerUp(event);
}

bool Slider::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return way[Axis()] >= way[1 - Axis()];
}

void Slider::MoveTo(Vec2 pixel) {
    const Ref<Area> track = handle->Parent();
    const Rect rect = track->LocalRect();
    const float share = ((track->FromScreen(pixel) - rect.min) / rect.Size())[Axis()];
    const float value = glm::mix(m_min, m_max, share);
    // Dividing by the steps in a unit gives 0.3 where multiplying by the step gives 0.30000001. Adding 0 turns -0 to 0.
    const float perUnit = step > 0 && step < 1 ? std::round(1 / step) : 0;
    // With a step of 0.25, 0.6 becomes round(2.4) / 4 = 0.5; with a step of 5, 12 becomes 10.
    // Multiples count from 0, not from the minimum.
    const float stepped = perUnit > 0 ? std::round(value * perUnit) / perUnit
                          : step > 0  ? std::round(value / step) * step
                                      : value;
    SetValue(stepped + 0.0f);
}

}  // namespace engine::ui
