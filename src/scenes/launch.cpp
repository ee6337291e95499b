#include "scenes/launch.h"

#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/plugins.h"
#include "resman/asset_util.h"
#include "shell/title/title_manager.h"

namespace {

void LoadSettings(const GameOptions& options) {
    Settings::Load(Paths::Assets() / "settings.toml", options.data / "settings.toml");
    if (!options.server.empty()) Settings::Set("server.url", options.server);
    if (!options.ca.empty()) Settings::Set("server.ca", options.ca);
    Settings::Set("game.devtools", options.devtools ? "true" : "false");
}

}  // namespace

std::filesystem::path LocalServerFolder(const GameOptions& options) {
    LoadSettings(options);
    return Settings::Get("server.url").empty() ? options.data / "server" : "";
}

void OpenGameData(const GameOptions& options) {
    Paths::SetData(options.data);
    LoadSettings(options);
    if (const std::string ca = Settings::Get("server.ca"); !ca.empty()) Http::SetTrustedCertificate(ca);

    // The other folders written through temporary files; the preferences clear their own as they open.
    RemoveUnfinishedWrites(karst::resman::util::AssetUtil::GetDownloadedAssetPath(), true);
    RemoveUnfinishedWrites(platform::Plugins::PicturesFolder());
    Preferences::Open(Paths::Data() / "preferences.json");
}

void LaunchGame() { Scenes::Load(TitleManager::kScene); }
