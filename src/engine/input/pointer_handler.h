#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

struct PointerEvent {
    /// From 0; the left mouse button is finger 0.
    int id = 0;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// Since this pointer's previous event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The release was forced: the finger may still be down, and nothing is clicked.
    bool cancelled = false;
};

/// A second base for components that take pointer input. A press goes to the live handlers of the nearest object at
/// or above the one that was hit, and they get the whole gesture, wherever the finger goes.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Every move once the finger has left the place where it was pressed.
    virtual void OnDrag(const PointerEvent&) {}
    /// Exactly one for each press; a cancelled one may find the handler hidden or about to be destroyed.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger lifted over this object.
    virtual void OnClick(const PointerEvent&) {}
    /// The mouse came to rest on this object, or left it.
    virtual void OnHover(bool /*inside*/) {}
    /// Notches, positive away from the user and to the right. False passes them on to the handlers above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    /// Asked when a drag begins. If false, and a handler above says true, this press is cancelled and that handler
    /// gets it instead: so a drag that starts on a button scrolls the list.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    /// How many pixels a finger must travel before it drags.
    virtual float DragThreshold() const { return 5; }

protected:
    ~PointerHandler() = default;
};

/// A second base for components that know what lies under a pixel; see Pointers::AddPicker.
class PointerPicker {
public:
    /// The front object there, or none. An object without a handler still shields what lies behind it.
    virtual Ref<Object> Pick(Vec2 pixel) const = 0;
    /// Higher orders are asked first.
    virtual int PickOrder() const = 0;

protected:
    ~PointerPicker() = default;
};

}  // namespace engine
