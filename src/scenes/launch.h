#pragma once

#include <filesystem>
#include <functional>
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

/// The frame of a program that runs the game: reads the command line, opens the game's data and calls `run`, which
/// shows the game as `mode` says. Returns the exit status; a bad option or an exception ends with one line on
/// standard error, and data that cannot be opened, such as a folder that another game holds, also in a window of its
/// own where the game would have had one.
int GameMain(int argc, char** argv, engine::DisplayOptions::Mode mode,
             const std::function<void(const GameOptions&)>& run);

/// Holds and opens the data folder, the settings and the preferences, and removes what writes that were cut short
/// left there. Throws when it cannot.
void OpenGameData(const GameOptions& options);

/// Where a server of the player's own keeps its data; empty when the options or the settings name another server.
std::filesystem::path LocalServerFolder(const GameOptions& options);

/// Requests the first scene of a running application whose data is open.
void LaunchGame();
