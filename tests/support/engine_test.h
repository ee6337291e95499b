#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "scenes/launch.h"
#include "support/temp_dir.h"

/// A test inside a fresh application: no objects, no scene, an empty data folder, the shipped settings, a manual
/// clock. An error in the log that the test does not claim with ExpectError fails it.
///
/// With BRIX_SHOTS set to a folder, Look saves screenshots there.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(glm::ivec2 screen = {1280, 720});
    ~EngineTest() override;

    void Frames(int count = 1) { driver->Frames(count); }
    /// Ends the application and starts another with `options`, as a player who quits and comes back.
    void Restart();
    /// Checks that an error holding this text was logged, and excuses every error that holds it.
    void ExpectError(std::string part);
    void Look(std::string_view name);

    /// A component on a new object of its own.
    template <class T, class... Args>
    static Ref<T> Make(Args&&... args) {
        return Object::Create("Test")->Add<T>(std::forward<Args>(args)...);
    }

    TempDir folder;
    LogCapture log;
    GameOptions options;
    std::optional<Driver> driver;

private:
    std::vector<std::string> m_expectedErrors;
};
