#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"
#include "support/temp_dir.h"

/// A real server, and a player whose new device has just been switched on.
class JourneyTest : public ::testing::Test {
protected:
    TempDir folder;
    LocalServer server{folder / "server"};
    Player player{folder / "device", server};
};
