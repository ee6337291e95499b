#pragma once

namespace engine {

/// The keys that answer a screen as a whole: Enter takes what it offers, Escape turns it down.
enum class Key { Enter, Escape };

/// Those keys, for the screen, when no text handler has the keyboard: a text field takes them for its own editing.
class Keys {
public:
    /// Pressed in this frame's input phase. Never while input is locked.
    static bool WasPressed(Key key);

    /// What a device reports. It is queued, and delivered in the next frame's input phase.
    static void Press(Key key);

    /// For the application, before TextInput delivers, so that a key that ends a text handler's editing is not also
    /// taken for the screen.
    static void Deliver();
};

}  // namespace engine
