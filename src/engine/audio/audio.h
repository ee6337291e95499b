#pragma once

namespace engine {

/// The sound device.
class Audio {
public:
    /// Opens the device until the application ends. Without one the game runs silently, and sources play by the
    /// game's clock.
    static void Open();

    static bool IsOpen();
};

}  // namespace engine
