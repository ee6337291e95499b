#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A number chosen by dragging a handle or tapping the track. A drag across the track scrolls instead.
class Slider : public Control {
public:
    /// Also when code sets another value.
    Action onChange;
    /// Siblings: their parent is the track, which the handle's pivot travels from end to end.
    Ref<Area> handle, fill;
    /// The least value is at the bottom.
    bool vertical = false;
    /// The player chooses multiples of it; 0 for any value.
    float step = 0;

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float min, float max);
    float Value() const { return m_value; }
    /// Kept within the range.
    void SetValue(float value);

    State CurrentState() const override { return IsHeld() ? State::Pressed : Control::CurrentState(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;

private:
    int Axis() const { return vertical ? 1 : 0; }
    void MoveTo(Vec2 pixel);

    float m_min = 0, m_max = 1, m_value = 0;
    /// From the handle to the finger that took hold of it, in pixels.
    std::optional<Vec2> m_grip;
};

}  // namespace engine::ui
