#include "scenes/launch.h"

#include <thread>

#include "engine/core/paths.h"
#include "engine/io/companion.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/plugins.h"
#include "resman/asset_util.h"
#include "shell/title/title_manager.h"

namespace {

using namespace std::chrono_literals;

/// It answers within a second, but a machine that starts much else at once may keep it waiting.
constexpr auto kLocalServerPatience = 5s;
/// brix-server's exit status when another server holds its folder.
constexpr int kServerFolderInUse = 3;
/// Starts in a row that do not get the local server ready again, after which the game goes on without it.
constexpr int kServerRestarts = 3;
/// Between those starts, for what stopped one to pass.
constexpr auto kServerRestartPause = 500ms;

void LoadSettings(const GameOptions& options) {
    Settings::Load(Paths::Assets() / "settings.toml", options.data / "settings.toml");
    if (!options.server.empty()) Settings::Set("server.url", options.server);
    if (!options.ca.empty()) Settings::Set("server.ca", options.ca);
    Settings::Set("game.devtools", options.devtools ? "true" : "false");
}

/// Starts the local server again whenever it ends, on the port it had, so that the address in the settings, the
/// certificate trusted and the calls retried by the game's dialogs all stay right. Runs beside the game's own thread,
/// so it touches nothing but the log.
CompanionKeeper KeepLocalServer(std::vector<std::string> arguments) {
    return [arguments, failures = 0](const CompanionEnd& end) mutable -> std::optional<std::vector<std::string>> {
        if (end.wasReady) {
            failures = 0;
            Log::Warning("the local server ended: {}", end.how);
        } else {
            Log::Warning("the local server did not start again: {}", end.how);
            if (++failures == kServerRestarts) {
                Log::Error("the local server did not start {} times in a row; the game goes on without it", failures);
                return std::nullopt;
            }
            std::this_thread::sleep_for(kServerRestartPause);
        }
        // Its address, https://127.0.0.1:PORT/brixsrv/, gives the port it had.
        const std::string origin = end.ready.substr(0, end.ready.find('/', end.ready.find("://") + 3));
        arguments.back() = origin.substr(origin.rfind(':') + 1);
        return arguments;
    };
}

}  // namespace

void OpenGameData(const GameOptions& options) {
    Paths::SetData(options.data);
    LoadSettings(options);
    if (const std::string ca = Settings::Get("server.ca"); !ca.empty()) Http::SetTrustedCertificate(ca);

    // The other folders written through temporary files; the preferences clear their own as they open.
    RemoveUnfinishedWrites(karst::resman::util::AssetUtil::GetDownloadedAssetPath(), true);
    RemoveUnfinishedWrites(platform::Plugins::PicturesFolder());
    Preferences::Open(Paths::Data() / "preferences.json");
}

void StartLocalServer() {
    if (!Settings::Get("server.url").empty()) return;
    const std::filesystem::path folder = Paths::Data() / "server";
    // The port stays last, for the starts again to give the one it took.
    const std::vector<std::string> arguments{"--data", folder, "--port", "0"};
    std::string url;
    const auto deadline = std::chrono::steady_clock::now() + kLocalServerPatience;
    for (int tries = 0;; ++tries) {
        try {
            // It makes its certificate before it says where it listens, so the file is whole once it has.
            url = StartCompanion(Paths::Programs() / "brix-server", arguments, "listening ", kLocalServerPatience,
                                 KeepLocalServer(arguments));
            break;
        } catch (const CompanionFailed& failure) {
            // The server of a game that has just been killed ends a moment after it.
            if (failure.status != kServerFolderInUse || std::chrono::steady_clock::now() >= deadline)
                throw LocalServerFailed(failure.what());
            if (tries == 0) Log::Info("Waiting for the server that holds {} to end", folder.string());
            std::this_thread::sleep_for(50ms);
        }
    }
    Settings::Set("server.url", url);
    Settings::Set("server.ca", (folder / "cert.pem").string());
    Http::SetTrustedCertificate(folder / "cert.pem");
}

void LaunchGame() { Scenes::Load(TitleManager::kScene); }
