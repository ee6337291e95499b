/*
 * Checks that the printed level filters standard error while a capture still receives messages
 * below it.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, PrintsFromTheChosenLevelAndCapturesEverything) {
    testing::internal::CaptureStderr();
    Log::SetPrintedLevel(Log::Level::Warning);
    Log::Info("a note");
    Log::Warning("a warning");
    {
        // The level is still Warning here, so the captured note must reach the capture without
        // being printed. None of the searched texts occurs inside another message.
        const LogCapture capture;
        Log::Info("a captured note");
        EXPECT_TRUE(capture.Contains("a captured note"));
    }
    Log::SetPrintedLevel(Log::Level::Info);
    Log::Info("another note");
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed.find("a note"), std::string::npos) << printed;
    EXPECT_NE(printed.find("a warning"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("a captured note"), std::string::npos) << printed;
    EXPECT_NE(printed.find("another note"), std::string::npos) << printed;
}
