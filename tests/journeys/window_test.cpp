#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/utf8.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"
#include "scenes/theme/look.h"
#include "support/folder_contents.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/temp_dir.h"
#include "support/within.h"

namespace {

using namespace std::chrono_literals;
using engine::Pixel;

bool IsWhite(Pixel pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 200; }
/// The face of a main button that can be pressed.
bool IsPink(Pixel pixel) { return pixel.r > 120 && pixel.b > 130 && pixel.g < pixel.r - 30; }
/// Anything but the X server's own black.
bool IsLit(Pixel pixel) { return pixel.r || pixel.g || pixel.b; }

/// A line of white text on the screen: the rows it takes, and its first and last white column.
struct InkLine {
    int top, bottom, left, right;
};

std::ostream& operator<<(std::ostream& out, const InkLine& line) {
    return out << "rows " << line.top << "-" << line.bottom << " columns " << line.left << "-" << line.right;
}

/// Holds a folder as a game or a server holds its own, if no one else does, for as long as it lives.
class FolderHold {
public:
    explicit FolderHold(const std::filesystem::path& folder)
        : m_handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        m_held = m_handle >= 0 && flock(m_handle, LOCK_EX | LOCK_NB) == 0;
    }
    ~FolderHold() {
        if (m_handle >= 0) close(m_handle);
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    bool Held() const { return m_held; }

private:
    int m_handle;
    bool m_held;
};

/// A line that the screen should show, centred on it.
struct ExpectedLine {
    std::string text;
    bool bold = false;
};

/// Whether the ink of each line starts where that line, set in the game's type at its body size and one unit to a
/// pixel, would start if centred, give or take a glyph's margin, and ends no further than it would: text of another
/// length, or in other type, does not pass.
bool Read(const std::vector<InkLine>& lines, const std::vector<ExpectedLine>& expected, int middle) {
    if (lines.size() != expected.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const engine::TextLayout layout(
            expected[i].text, {.font = expected[i].bold ? engine::Font::Bold() : nullptr, .size = theme::kBodySize});
        const float start = middle - layout.Size().x / 2, end = middle + layout.Size().x / 2;
        if (std::abs(lines[i].left - start) > 5 || lines[i].right > end + 3) return false;
    }
    return true;
}

/// The real window on an X server of its own. Pixels count from the top left of its 1280 x 720.
class WindowJourney : public testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    /// One line of xdotool's commands.
    void Do(const std::string& commands) const {
        Program xdotool("/usr/bin/env", {display, "xdotool", "-"});
        xdotool.WriteLine(commands);
        EXPECT_EQ(xdotool.Finish(), 0) << commands;
    }

    /// Row by row from the top left. The X server keeps the screen in a file in XWD format.
    std::vector<Pixel> Screen() const {
        constexpr int kColorCountField = 19, kBytesPerColor = 12;
        std::ifstream screen(folder / "Xvfb_screen0", std::ios::binary);
        uint32_t header[kColorCountField + 1]{};
        screen.read(reinterpret_cast<char*>(header), sizeof header);
        screen.seekg(ntohl(header[0]) + ntohl(header[kColorCountField]) * kBytesPerColor);
        std::vector<Pixel> pixels(kWidth * kHeight);
        screen.read(reinterpret_cast<char*>(pixels.data()), std::ssize(pixels) * sizeof(Pixel));
        for (Pixel& pixel : pixels) pixel = {pixel.b, pixel.g, pixel.r};
        return pixels;
    }

    /// Whether any of the 16 pixels from there to the right is of that kind.
    bool Shows(bool (*kind)(Pixel), int x, int y) const {
        const std::vector<Pixel> screen = Screen();
        const auto row = screen.begin() + y * kWidth + x;
        return std::any_of(row, row + 16, kind);
    }

    /// Top to bottom.
    std::vector<InkLine> WhiteLines() const {
        const std::vector<Pixel> screen = Screen();
        std::vector<InkLine> lines;
        bool inLine = false;
        for (int y = 0; y < kHeight; ++y) {
            int left = kWidth, right = -1;
            for (int x = 0; x < kWidth; ++x) {
                if (!IsWhite(screen[y * kWidth + x])) continue;
                left = std::min(left, x);
                right = x;
            }
            if (right < 0) {
                inLine = false;
            } else if (!std::exchange(inLine, true)) {
                lines.push_back({y, y, left, right});
            } else {
                InkLine& line = lines.back();
                line = {line.top, y, std::min(line.left, left), std::max(line.right, right)};
            }
        }
        return lines;
    }

    /// The game ignores input while a screen changes, so the commands are repeated, ever more patiently, until they
    /// have had their effect.
    bool DoUntil(const std::string& commands, const std::function<bool()>& done) const {
        for (auto patience = 500ms; patience < 30s; patience += patience / 4) {
            Do(commands);
            if (Within(patience, done)) return true;
        }
        return false;
    }
    bool DoUntil(const std::string& commands, bool (*kind)(Pixel), int x, int y) const {
        return DoUntil(commands, [=, this] { return Shows(kind, x, y); });
    }

    /// Starts the windowed game on that folder, which must say `said` on standard error before it shows these lines
    /// and OK in its window, and end when `action` is done on OK.
    void ExpectRefusal(const std::filesystem::path& data, std::vector<ExpectedLine> shown, const std::string& action,
                       const std::string& said) {
        Program game("/usr/bin/env",
                     {display, "SDL_VIDEODRIVER=x11", engine::Paths::Programs() / "brix", "--data", data}, true);
        shown.push_back({"OK", true});
        std::vector<InkLine> lines;
        ASSERT_TRUE(Within(30s, [&] { return Read(lines = WhiteLines(), shown, kWidth / 2); }))
            << testing::PrintToString(lines);
        const InkLine ok = lines.back();
        // The text is already white enough to read while the dialog fades in, and the button, drawn half transparent,
        // is pink only once it has.
        EXPECT_TRUE(Within(5s, [&] { return Shows(IsPink, ok.left - 24, (ok.top + ok.bottom) / 2); })) << "the button";
        EXPECT_FALSE(Shows(IsLit, 0, 0)) << "a window as large as the screen";
        // A log that the window hides, or that outlives it, must say why already.
        ASSERT_TRUE(game.HasOutputNow()) << "said while the window is shown";
        EXPECT_EQ(game.ReadLine(), said);

        if (!DoUntil(fmt::format("mousemove {} {} {}", kWidth / 2, (ok.top + ok.bottom) / 2, action),
                     [&] { return game.HasEnded(); }))
            return ADD_FAILURE() << "the game goes on";
        EXPECT_EQ(game.Finish(), EXIT_FAILURE);
    }

    /// The setting of DISPLAY that leads to it.
    std::string StartXServer() {
        xServer.emplace("/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1280x720x24",
                                                                  "-fbdir", folder.Path(), "-noreset"});
        return "DISPLAY=:" + xServer->ReadLine();
    }

    TempDir folder;
    std::optional<Program> xServer;
    std::string display = StartXServer();
    LocalServer server{folder / "server"};

    ~WindowJourney() override {
        // Unlike being killed, this lets it remove its socket.
        xServer->Signal(SIGTERM);
        xServer->Finish();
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

TEST_F(WindowJourney, ASecondGameOnTheFolderSaysSoInItsOwnWindowAndEndsByOkEnterOrEscapeTouchingNothing) {
    // A path set on several lines, so that the window must grow past its first height to show it in full size.
    const std::filesystem::path data =
        folder / "the games of a player who keeps them deep down in folders" / "with names long enough to wrap";
    Player first(data, server);
    first.FirstStart();
    const FolderContents before = ContentsOf(data);
    const std::string path = std::filesystem::canonical(data),
                      said = "brix: another Brix is using the data folder " + path;
    std::vector<ExpectedLine> shown = {{"データフォルダーを別のBrixが使っているため、起動できません。"}};
    constexpr float kTextWidth = 760 - 2 * theme::kPadding;
    const engine::TextLayout wrapped(path, {.size = theme::kBodySize, .wrapWidth = kTextWidth});
    for (const auto& line : wrapped.Lines()) {
        std::u32string text;
        for (size_t i = line.begin; i < line.end; ++i) text += wrapped.Characters()[i].code;
        shown.push_back({engine::EncodeUtf8(text.substr(0, text.find_last_not_of(U' ') + 1))});
    }
    ASSERT_GE(wrapped.Lines().size(), 2u) << "the path on one line";
    shown.push_back({"そちらのBrixを終了してから、もう一度起動してください。"});

    const struct {
        const char* way;
        const char* action;
    } ways[] = {{"OK", "click 1"}, {"Enter", "key Return"}, {"keypad Enter", "key KP_Enter"}, {"Escape", "key Escape"}};
    for (const auto& [way, action] : ways) {
        SCOPED_TRACE(way);
        ExpectRefusal(data, shown, action, said);
        EXPECT_THAT(Changes(before, ContentsOf(data)), testing::IsEmpty());
    }

    // SDL would otherwise try Wayland too, and say so in a line of its own.
    Program blind("/usr/bin/env",
                  {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", engine::Paths::Programs() / "brix",
                   "--data", data},
                  true);
    EXPECT_EQ(blind.ReadLine(), said) << "with no display";
    EXPECT_EQ(blind.ReadLine(), "") << "with no display, nothing more";
    EXPECT_EQ(blind.Finish(), EXIT_FAILURE);
    EXPECT_THAT(Changes(before, ContentsOf(data)), testing::IsEmpty());
}

TEST_F(WindowJourney, AFolderThatCannotBeUsedOrALocalServerThatCannotStartIsSaidInTheSameWindow) {
    const std::filesystem::path notAFolder = folder / "game", hanging = folder / "hanging";
    std::ofstream(notAFolder) << "a file";
    // The server reads its own list of banned words before it listens, and waits for a writer that never comes.
    std::filesystem::create_directories(hanging / "server");
    ASSERT_EQ(mkfifo((hanging / "server/banned_words.txt").c_str(), 0600), 0);
    const std::string serverSays = "brix-server did not say that it was ready within 5 s";

    ExpectRefusal(notAFolder, {{"データフォルダーを使えないため、起動できません。"}, {notAFolder}, {"Not a directory"}},
                  "key Escape",
                  "brix: filesystem error: cannot create directories: Not a directory [" + notAFolder.string() + "]");
    ExpectRefusal(hanging, {{"ローカルサーバーを起動できないため、起動できません。"}, {serverSays}}, "key Escape",
                  "brix: the local server did not start: " + serverSays);
}

TEST_F(WindowJourney, AGameStartedWithItsStreamsClosedDrawsItsTitleAndEndsWithItsServerBySigterm) {
    const std::filesystem::path data = folder / "game";
    // As a launcher that closes them would start it.
    Program game("/bin/sh",
                 {"-c", R"(exec /usr/bin/env "$0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" <&- >&- 2>&-)",
                  display, engine::Paths::Programs() / "brix", "--data", data});
    ASSERT_TRUE(Within(30s, [&] { return !WhiteLines().empty(); })) << "the first dialog";
    EXPECT_EQ(game.Streams(), std::vector<std::filesystem::path>(3, "/dev/null"));
    EXPECT_FALSE(FolderHold(data / "server").Held()) << "its server";

    game.Signal(SIGTERM);
    EXPECT_TRUE(Within(5s, [&] { return game.HasEnded(); })) << "the game";
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(Within(5s, [&] { return FolderHold(data / "server").Held(); })) << "the server";
}

TEST_F(WindowJourney, ALostDisplayEndsTheGameAtOnceOnItsTitleAndInTheRefusalWindowAndLetsGoOfItsFolders) {
    const std::filesystem::path data = folder / "game", held = folder / "held";
    std::filesystem::create_directories(held);
    const FolderHold other(held);
    ASSERT_TRUE(other.Held());

    // A logout sends SIGTERM as the X server ends, and the game may meet either first, at any point of its frame.
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [screen, place] : {std::pair{"title", data}, std::pair{"refusal", held}}) {
            SCOPED_TRACE(fmt::format("{} in round {}", screen, round));
            Program game("/usr/bin/env", {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                          engine::Paths::Programs() / "brix", "--data", place});
            ASSERT_TRUE(Within(30s, [&] { return !WhiteLines().empty(); })) << "the first dialog";
            // The screen is seen to change at one point of the game's frame, so the rounds spread the logout over one.
            std::this_thread::sleep_for(round * engine::kFrameDuration / kRounds);
            game.Signal(SIGTERM);
            xServer->Signal(SIGKILL);
            xServer->Finish();

            EXPECT_TRUE(Within(5s, [&] { return game.HasEnded(); })) << "the game";
            EXPECT_TRUE(Within(5s, [&] { return !exists(place / "server") || FolderHold(place / "server").Held(); }))
                << "the server";
            if (place != held) EXPECT_TRUE(FolderHold(place).Held()) << "the game's folder";
            display = StartXServer();
        }
    }
}

}  // namespace
