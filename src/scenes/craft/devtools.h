#pragma once

#include "scenes/theme/box.h"

class SettingsUIManager;

/// The development tools. Both do nothing unless the game was started with --devtools.
void AddGimmickTools(theme::Box bar, theme::Box rightBand);
void AddDebugPanel(SettingsUIManager& dialog);
