#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"
#include "support/temp_dir.h"

/// A real server, and a player whose new device has just been switched on.
class JourneyTest : public ::testing::Test {
protected:
    /// The folders, relative to the device's ("." for itself), where writes that never ended left their temporary
    /// files.
    std::vector<std::filesystem::path> UnfinishedWrites() const {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device))
            if (entry.path().filename().string().starts_with(".writing-"))
                folders.push_back(entry.path().parent_path().lexically_relative(device));
        return folders;
    }

    TempDir folder;
    const std::filesystem::path device = folder / "device";
    LocalServer server{folder / "server"};
    Player player{device, server};
};
