#pragma once

#include <string>

#include "engine/render/display.h"

/// Tells the player why the game cannot start, in a window of its own in the look of the game's dialogs, and returns
/// when they have closed it: by OK, Enter, Escape or the window's close button. Of the display options it takes the
/// mode; the window is as large as the dialog. It reads nothing of the player's data. Throws std::runtime_error, as
/// engine::Display::Open does, when there is no display.
void ShowStartRefusal(const engine::DisplayOptions& display, const std::string& message);
