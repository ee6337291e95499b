// brix-content: turns the sources of content/ into the files that the game downloads.

#include <fmt/format.h>

#include "engine/io/json.h"
#include "parts.h"
#include "resman/asset_list_format.h"
#include "resman/asset_util.h"

namespace {

using namespace content;
using engine::Fields;
using engine::Json;
using karst::resman::util::AssetUtil;

// Each track gets an audio bundle of its own and a catalogue entry that refers to it by its
// record. A track whose score is "intro" takes its sound from intro.ogg in the rendered folder;
// the score's name itself is not passed on to the catalogue.
void AddMusic(Site& site, const Fields& source, const Path& rendered) {
    source.AllowOnly({"track"});
    Json tracks = Json::array();
    for (const Fields& track : source.List("track")) {
        track.AllowOnly({"uuid", "name", "score"});
        const Record clip = AssetUtil::BundleRecord(AssetType::Audio, UuidOf(track));
        site.Add(clip, engine::asset_kind::kAudio, ReadBytes(rendered / (track.Get<std::string>("score") + ".ogg")));
        tracks.push_back(
            {{"uuid", UuidOf(track)}, {"name", track.Get<std::string>("name")}, {"clip", WriteRecord(*clip)}});
    }
    const AssetType type = AssetType::CraftAudioMaster;
    site.Add(AssetUtil::BundleRecord(type), ToString(type), engine::WriteJson({{"tracks", tracks}}));
}

}  // namespace

// Exits with 0 on success, with 1 when something below throws, and with 2 for a wrong number of
// arguments.
int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: brix-content SOURCE_FOLDER RENDERED_MUSIC_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const Path sources = argv[1], music = sources / "music.toml";
    Site site;
    AddParts(site, sources);
    // Puts the path of music.toml in front of errors, that of an unreadable .ogg included.
    In(music, [&] { AddMusic(site, ReadToml(music), argv[2]); });
    site.Write(argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "brix-content: {}\n", error.what());
    return 1;
}
