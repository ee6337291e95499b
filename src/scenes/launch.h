#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/render/display.h"

/// What the command line says.
struct GameOptions {
    std::filesystem::path data;
    /// Empty: as the settings say.
    std::string server, ca;
    engine::DisplayOptions display;
    bool devtools = false;
};

/// The frame of a program that runs the game: reads the command line, opens the game's data, starts its local server
/// if it needs one and calls `run`, which shows the game as `mode` says. Returns the exit status; a bad option or an
/// exception ends with one line on standard error, and data that cannot be opened, such as a folder that another game
/// holds, or a local server that does not start, also in a window of its own where the game would have had one.
int GameMain(int argc, char** argv, engine::DisplayOptions::Mode mode,
             const std::function<void(const GameOptions&)>& run);

/// Holds and opens the data folder, the settings and the preferences, and removes what writes that were cut short
/// left there. Throws when it cannot.
void OpenGameData(const GameOptions& options);

/// Thrown when the player's own server does not start.
struct LocalServerFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Unless the options or the settings name a server, starts one of the player's own on the open data folder's
/// `server/`, which ends with this process however it ends, and points the game at it. Throws LocalServerFailed with
/// the reason. A server that ends under the game is started again on the same address, and the log says so; after a
/// few starts in a row that do not get it ready, the game goes on without it.
void StartLocalServer();

/// Requests the first scene of a running application whose data is open.
void LaunchGame();
