#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/paths.h"
#include "scenes/launch.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return std::filesystem::path(folder) / "brix";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/brix";
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{0};
    char rest = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!wellFormed || size.x < 320 || size.y < 240 || size.x > 8192 || size.y > 8192)
        throw CLI::ValidationError("--size", "wants WxH between 320x240 and 8192x8192");
    return size;
}

/// Says so on standard error, and in a box where the game would have had a window.
void RefuseHeldFolder(const std::filesystem::path& folder, engine::DisplayOptions::Mode mode) {
    fmt::print(stderr, "brix: another Brix is using the data folder {}\n", folder.string());
    if (mode == engine::DisplayOptions::Mode::Window)
        engine::Display::ShowMessage("Brix",
                                     fmt::format("データフォルダーを別のBrixが使っているため、起動できません。\n{}\n\n"
                                                 "そちらのBrixを終了してから、もう一度起動してください。",
                                                 folder.string()));
}

}  // namespace

int GameMain(int argc, char** argv, engine::DisplayOptions::Mode mode,
             const std::function<void(const GameOptions&)>& run) {
    GameOptions options{.data = DefaultDataFolder()};
    options.display.title = "Brix";
    options.display.mode = mode;

    CLI::App line("Brix: build physics puzzles, solve them by drawing lines, publish them.");
    line.add_option("--data", options.data, "Folder of the player's data and settings.toml")->type_name("DIR");
    line.add_option("--server", options.server, "Address of the game server")->type_name("URL");
    line.add_option("--ca", options.ca, "Certificate to trust for that server")->type_name("FILE");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.display.size = ParseSize(text); },
            "Screen size in pixels (1280x720)")
        ->type_name("WxH");
    line.add_flag("--fullscreen", options.display.fullscreen, "Fill the screen");
    line.add_flag("--devtools", options.devtools, "Show the gimmick editor and the debug panel in the editor");
    line.get_option("--server")->take_last();
    line.get_option("--ca")->take_last();

    try {
        line.parse(argc, argv);
        // Before the window opens, so that a second game on the same folder shows none, and starts no server.
        OpenGameData(options);
        StartLocalServer();
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return line.exit(request);
    } catch (const engine::FolderInUse& refusal) {
        RefuseHeldFolder(refusal.folder, mode);
        return EXIT_FAILURE;
    } catch (const LocalServerFailed& failure) {
        fmt::print(stderr, "brix: the local server did not start: {}\n", failure.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brix: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
