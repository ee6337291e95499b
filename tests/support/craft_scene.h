#pragma once

#include "craft/craft_state_manager.h"
#include "craft/records/parts_storage_manager.h"
#include "driver/driver.h"
#include "support/temp_dir.h"

/// An application of its own with a craft open in the real editor.
class CraftScene {
public:
    using PLAY_MODE = velmor::physics::craft::PLAY_MODE;

    using Document = std::shared_ptr<velmor::physics::craft::PartsStorageManager>;

    explicit CraftScene(Document craft, DisplayOptions::Mode display = DisplayOptions::Mode::Software);

    /// Loads the scene anew and starts to build the craft in it.
    void StartOver(Document craft);

    /// Runs frames until the screen of that mode has opened and come to rest.
    void WaitFor(PLAY_MODE mode);

    TempDir folder;
    LogCapture log;
    /// After the folder, so that the application ends before that is removed.
    Driver driver;
};
