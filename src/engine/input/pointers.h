#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// Routes fingers and the mouse to the scene's pointer handlers.
class Pointers {
public:
    /// What a device reports, in screen pixels. It is queued, and delivered in the next frame's input phase.
    static void Press(int id, Vec2 position);
    static void Move(int id, Vec2 position);
    static void Release(int id);
    /// Where the mouse is; none when it has left the window.
    static void Hover(std::optional<Vec2> position);
    static void Wheel(Vec2 position, Vec2 notches);
    /// Ends every press with a cancelled release.
    static void CancelAll();
    /// A finger is down on something that takes presses.
    static bool IsAnyDown();
    /// How many fingers are down on something that took their press.
    static size_t HeldCount();

    /// `picker` must be a PointerPicker. It is asked while it is live, for as long as it exists.
    static void AddPicker(Ref<Component> picker);
    /// The front object at a pixel, whether input is locked or not.
    static Ref<Object> Pick(Vec2 pixel);
    /// The nearest object at or above `hit` with a live handler: the one that a press on `hit` reaches.
    static Ref<Object> Receiver(Ref<Object> hit);

    /// For the application.
    static void Deliver();
    /// Cancels the presses whose handlers are hidden or doomed, and all of them while input is locked.
    static void CancelLost();
};

}  // namespace engine
