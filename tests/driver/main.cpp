#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"
#include "platform/plugins.h"
#include "scenes/launch.h"

namespace {

/// The machine that runs the tests may have no network.
struct ConnectedPlugins : platform::Plugins {
    bool IsNetworkReachable() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    return GameMain(argc, argv, DisplayOptions::Mode::Offscreen, [](const GameOptions& options) {
        Driver driver(options.display);
        platform::Plugins::Replace(std::make_unique<ConnectedPlugins>());
        LaunchGame();
        Scenes::LoadRequested();
        for (std::string line; std::getline(std::cin, line);)
            // Flushed, since the other side waits for each answer.
            if (!line.empty()) std::cout << RunCommand(driver, line) << '\n' << std::flush;
    });
}
