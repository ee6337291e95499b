#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"
#include "scenes/launch.h"

int main(int argc, char** argv) {
    return GameMain(argc, argv, [](GameOptions options) {
        options.display.mode = DisplayOptions::Mode::Offscreen;
        Driver driver(options.display);
        LaunchGame(options);
        Scenes::LoadRequested();
        for (std::string line; std::getline(std::cin, line);)
            if (!line.empty()) std::cout << RunCommand(driver, line) << std::endl;
    });
}
