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

/// The frame of a program that runs the game: reads the command line and calls `run`. Returns the exit status; a bad
/// option or an exception ends with one line on standard error.
int GameMain(int argc, char** argv, const std::function<void(GameOptions)>& run);

/// Opens the data folder, the settings and the preferences of a running application. Throws when it cannot.
void OpenGameData(const GameOptions& options);

/// Where a server of the player's own keeps its data; empty when the options or the settings name another server.
std::filesystem::path LocalServerFolder(const GameOptions& options);

/// Opens the game's data and requests the first scene.
void LaunchGame(const GameOptions& options);
