#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Which scene is running, and whether the application should go on.
class Scenes {
public:
    /// At the end of this frame every object that is not kept is destroyed and the named scene built. The last
    /// request of a frame wins; an unknown name logs an error and changes nothing.
    static void Load(std::string_view name);
    /// Empty before the first load.
    static const std::string& Current();

    /// Ends the application after this frame.
    static void Quit();
    static bool IsQuitting();

    /// For the application.
    static void LoadRequested();
};

/// const RegisterScene kTitle{"00_Title", BuildTitle};
struct RegisterScene {
    RegisterScene(std::string_view name, std::function<void()> build);
};

}  // namespace engine
