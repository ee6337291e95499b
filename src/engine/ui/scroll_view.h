#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class ScrollBar;

/// Moves its content up and down by drag and wheel, with inertia and elastic ends. While it is not enabled only code
/// moves it.
class ScrollView : public Control {
public:
    /// Anchored and pivoted at its top; its parent is the viewport. Its anchored y is how far it is scrolled.
    Ref<Area> content;
    Ref<ScrollBar> bar;
    /// The new position, whoever moved it.
    std::function<void(float)> onScroll;
    /// Canvas units to a notch.
    float wheelStep = 90;

    /// 1 at the top, 0 at the bottom, beyond while an end is overdrawn. Content that fits stays at 1.
    float Position() const;
    /// Also ends any gliding.
    void SetPosition(float position);
    /// How much higher the content is than the viewport, as of the last layout; 0 when it fits.
    float Range() const;
    using Control::IsHeld;

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;
    bool TakesDrag(const PointerEvent&) const override { return true; }

private:
    float Offset() const { return content->AnchoredPosition().y; }
    float Clamped(float offset) const { return glm::clamp(offset, 0.0f, Range()); }
    void Stop();
    void Glide(float seconds);
    void Report();

    /// Where the finger would have the content if the ends did not resist.
    float m_pulled = 0;
    float m_lastOffset = 0, m_velocity = 0, m_reported = 1;
    std::optional<float> m_wheelTarget;
};

/// Shows a scroll view's position, and sets it when dragged. It is invisible while the content fits.
class ScrollBar : public Control {
public:
    Ref<ScrollView> view;
    /// A child, as wide as it should be drawn.
    Ref<Area> thumb;

    void OnEnable() override { area()->opacity = 0; }
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent&) const override { return true; }

private:
    float Travel() const { return area()->Size().y - thumb->Size().y; }

    /// From the thumb's middle to the finger.
    float m_grip = 0;
};

}  // namespace engine::ui
