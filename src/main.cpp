/*
 * Starts the program: a callback given to GameMain builds the clock and the application, opens
 * audio, launches the game and runs it.
 */
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "scenes/launch.h"

int main(int argc, char** argv) {
    return GameMain(argc, argv, engine::DisplayOptions::Mode::Window, [](const GameOptions& options) {
        const engine::SystemClock clock;
        engine::Application application(options.display, clock);
        engine::Audio::Open();
        LaunchGame();
        application.Run();
    });
}
