#include <chrono>
#include <csignal>
#include <fstream>

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/render/bitmap.h"
#include "support/local_server.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using engine::Pixel;

bool IsWhite(Pixel pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 200; }
/// The face of a main button that can be pressed.
bool IsPink(Pixel pixel) { return pixel.r > 120 && pixel.b > 130 && pixel.g < pixel.r - 30; }

/// The real window on an X server of its own. Pixels count from the top left of its 1280 x 720.
class WindowJourney : public testing::Test {
protected:
    static constexpr int kWidth = 1280;

    /// One line of xdotool's commands.
    void Do(const std::string& commands) const {
        Program xdotool("/usr/bin/env", {display, "xdotool", "-"});
        xdotool.WriteLine(commands);
        EXPECT_EQ(xdotool.Finish(), 0) << commands;
    }

    /// Whether any of the 16 pixels from there to the right is of that kind. The screen is a file in XWD format.
    bool Shows(bool (*kind)(Pixel), int x, int y) const {
        constexpr int kColorCountField = 19, kBytesPerColor = 12;
        std::ifstream screen(folder / "Xvfb_screen0", std::ios::binary);
        uint32_t header[kColorCountField + 1]{};
        screen.read(reinterpret_cast<char*>(header), sizeof header);
        screen.seekg(ntohl(header[0]) + ntohl(header[kColorCountField]) * kBytesPerColor + (y * kWidth + x) * 4);
        Pixel row[16];
        screen.read(reinterpret_cast<char*>(row), sizeof row);
        return std::ranges::any_of(row, [&](Pixel bgr) { return kind({bgr.b, bgr.g, bgr.r}); });
    }

    /// The game ignores input while a screen changes, so the commands are repeated, ever more patiently, until they
    /// have had their effect.
    bool DoUntil(const std::string& commands, bool (*kind)(Pixel), int x, int y) const {
        for (auto patience = 500ms; patience < 30s; patience += patience / 4) {
            Do(commands);
            for (const auto end = std::chrono::steady_clock::now() + patience;
                 std::chrono::steady_clock::now() < end;) {
                if (Shows(kind, x, y)) return true;
                Do("sleep 0.05");
            }
        }
        return false;
    }

    TempDir folder;
    Program xServer{"/usr/bin/Xvfb",
                    {"-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder.Path(), "-noreset"}};
    const std::string display = "DISPLAY=:" + xServer.ReadLine();
    LocalServer server{folder / "server"};

    ~WindowJourney() override {
        // Unlike being killed, this lets it remove its socket.
        xServer.Signal(SIGTERM);
        xServer.Finish();
    }
};

TEST_F(WindowJourney, ANewPlayerSignsUpAndDrawsALineThatFalls) {
    Program game("/usr/bin/env",
                 {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", engine::Paths::Programs() / "brix", "--data",
                  folder / "game", "--server", server.Url(), "--ca", server.Certificate()});

    // On "start anew", then the download's OK, then the title.
    ASSERT_TRUE(DoUntil("mousemove 560 506 click 1", IsWhite, 750, 463)) << "the name dialog";
    ASSERT_TRUE(DoUntil("mousemove 640 378 click 1 key M", IsWhite, 338, 378)) << "the name";
    ASSERT_TRUE(DoUntil("mousemove 341 463 click 1", IsPink, 520, 550)) << "the consent";
    // On "start", and then on an empty slot.
    ASSERT_TRUE(DoUntil("mousemove 640 540 click 1", IsPink, 1156, 40)) << "the editor's play button";
    ASSERT_TRUE(DoUntil("mousemove 1187 56 click 1", IsPink, 60, 40)) << "the retry button";
    ASSERT_TRUE(
        DoUntil("mousemove 500 400 mousedown 1 mousemove 640 400 mousemove 780 400 mouseup 1", IsWhite, 632, 703))
        << "the line on the floor";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
