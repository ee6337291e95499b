#pragma once

#include <optional>

#include "engine/input/pointer_handler.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The base of whatever the player presses. It follows one finger at a time and leaves drags to a scroll view above.
/// A control that is not enabled takes no input but still shields what lies behind it.
class Control : public Element, public PointerHandler {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    /// For whatever gives the control its look.
    virtual State CurrentState() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) final;
    void OnHover(bool inside) override { m_hovered = inside; }
    bool TakesDrag(const PointerEvent&) const override { return false; }
    float DragThreshold() const override;

protected:
    /// The finger that pressed the control was lifted over it.
    virtual void OnTap() {}
    /// That finger slid off the control.
    virtual void OnPointerExit() {}
    bool IsHeld() const { return m_finger.has_value(); }
    bool IsHeldBy(const PointerEvent& event) const { return m_finger == event.id; }
    /// Runs a copy, since a handler may replace itself.
    static void Notify(const Action& handler) {
        if (handler) Action{handler}();
    }

private:
    std::optional<int> m_finger, m_lifted;
    bool m_hovered = false, m_inside = false;
};

class Button : public Control {
public:
    Action onClick;
    /// The plate, whose colour is the button's.
    Ref<Image> graphic;

protected:
    void OnTap() override { Notify(onClick); }
};

class Toggle : public Control {
public:
    /// Also when code sets another value.
    Action onChange;
    /// Active while the toggle is on.
    Ref<Object> mark;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);

protected:
    void OnTap() override { SetOn(!m_on); }

private:
    bool m_on = false;
};

}  // namespace engine::ui
