#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/paths.h"
#include "engine/io/standard_streams.h"
#include "scenes/launch.h"
#include "scenes/start_refusal.h"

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

/// Says why the game cannot start: on standard error, and where the game would have had a window, in one of its own.
void Refuse(const GameOptions& options, const std::string& line, const std::string& message) {
    // Unlike fmt::print, never throws: a line that cannot be written is lost, and the game goes on.
    std::fprintf(stderr, "brix: %s\n", line.c_str());
    if (options.display.mode != engine::DisplayOptions::Mode::Window) return;
    try {
        ShowStartRefusal(options.display, message);
    } catch (const std::exception&) {
        // With no display to show it on, the line above says it all.
    }
}

/// Holds and opens the data folder and starts the local server, or says why it cannot.
bool OpenOrRefuse(const GameOptions& options) {
    try {
        OpenGameData(options);
        StartLocalServer();
        return true;
    } catch (const engine::FolderInUse& refusal) {
        const std::string folder = refusal.folder.string();
        Refuse(options, "another Brix is using the data folder " + folder,
               fmt::format("データフォルダーを別のBrixが使っているため、起動できません。\n{}\n\n"
                           "そちらのBrixを終了してから、もう一度起動してください。",
                           folder));
    } catch (const LocalServerFailed& failure) {
        Refuse(options, fmt::format("the local server did not start: {}", failure.what()),
               fmt::format("ローカルサーバーを起動できないため、起動できません。\n\n{}", failure.what()));
    } catch (const std::system_error& error) {
        Refuse(
            options, error.what(),
            fmt::format("データフォルダーを使えないため、起動できません。\n{}\n\n{}",
                        std::filesystem::absolute(options.data).lexically_normal().string(), error.code().message()));
    } catch (const std::exception& error) {
        Refuse(options, error.what(), fmt::format("Brixを起動できません。\n\n{}", error.what()));
    }
    return false;
}

}  // namespace

int GameMain(int argc, char** argv, engine::DisplayOptions::Mode mode,
             const std::function<void(const GameOptions&)>& run) {
    engine::SecureStandardStreams();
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
        // Before the game's window opens, so that a second game on the same folder shows none, and starts no server.
        if (!OpenOrRefuse(options)) return EXIT_FAILURE;
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return line.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brix: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
