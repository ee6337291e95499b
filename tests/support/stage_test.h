#pragma once

#include "scenes/theme/stage.h"
#include "support/engine_test.h"

/// A test in an empty scene that has what every scene has: canvas, input, sound and dialog manager.
class StageTest : public EngineTest {
protected:
    explicit StageTest(glm::ivec2 screen = {1280, 720}, theme::Behind behind = theme::Behind::Wallpaper)
        : EngineTest(screen), stage(theme::SetUpStage(behind)) {
        Frames();
    }

    /// Whether anything active is the target.
    static bool Shows(std::string_view target) { return !Driver::FindAll(target).empty(); }

    theme::Stage stage;
};
