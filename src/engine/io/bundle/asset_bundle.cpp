/*
 * Opens bundles of named entries and decodes each entry into an asset when it is first asked for.
 * The loading methods and Resolve end in Make, which finds the decoder by the entry's kind, keeps
 * the result and applies the caller's filter. Decoders receive the bundle, so one that refers to
 * other assets can call Resolve, which also searches open bundles that this one depends on. The
 * table of decoders and the list of open bundles are shared by all bundles.
 */
#include "engine/io/bundle/asset_bundle.h"

#include <algorithm>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/bundle/bundle_manifest.h"
#include "engine/io/bundle/bundled_template.h"
#include "engine/io/file.h"
#include "engine/render/line_art.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeSprite(const std::string& payload, AssetBundle&) {
    const Fields fields = Fields::Parse(payload);
    // The presence of outlines alone chooses line art; otherwise the sprite comes from SVG, with
    // its pivot in the middle unless one is given.
    if (fields.Has("outlines")) {
        using Lines = std::vector<LineArt::Line>;
        return Sprite::FromLineArt({fields.Get<Lines>("outlines"), fields.Get<Lines>("details"),
                                    fields.Get<float>("fill"), fields.Get<float>("weight")});
    }
    return Sprite::FromSvg(fields.Get<std::string>("svg"), fields.Get<Vec2>("size"), fields.Get("pivot", Vec2(0.5f)));
}

std::shared_ptr<Asset> DecodeAudio(const std::string& payload, AssetBundle&) { return AudioClip::Decode(payload); }

std::shared_ptr<Asset> DecodeBytes(const std::string& payload, AssetBundle&) {
    const auto asset = std::make_shared<BytesAsset>();
    asset->bytes = payload;
    return asset;
}

std::shared_ptr<Asset> DecodeManifest(const std::string& payload, AssetBundle&) {
    return std::make_shared<BundleManifest>(Fields::Parse(payload));
}

std::map<std::string, RegisterAssetKind::Decoder, std::less<>>& Decoders() {
    // A local static is built on first use, so a RegisterAssetKind object that runs during static
    // initialisation in another source file still finds it ready.
    static std::map<std::string, RegisterAssetKind::Decoder, std::less<>> decoders{
        {asset_kind::kSprite, DecodeSprite}, {asset_kind::kTemplate, DecodeTemplate},
        {asset_kind::kAudio, DecodeAudio},   {asset_kind::kManifest, DecodeManifest},
        {asset_kind::kBytes, DecodeBytes},
    };
    return decoders;
}

// Weak, so being listed does not keep a bundle alive; Resolve skips those that are gone.
Global<std::vector<std::weak_ptr<AssetBundle>>> g_open;

}  // namespace

// One empty slot per entry, at the same index. The count is read from m_file, so the class must
// declare m_file before m_made.
AssetBundle::AssetBundle(BundleFile file) : m_file(std::move(file)), m_made(m_file.entries.size()) {
    name = m_file.name;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? LoadFromMemory(*bytes) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(BundleFile::Parse(bytes)));
    std::erase_if(*g_open, [](const auto& open) { return open.expired(); });
    g_open->push_back(bundle);
    return bundle;
}

std::shared_ptr<Asset> AssetBundle::Load(std::string_view assetName, AssetFilter filter) {
    // Several entries may share a name; those that fail to decode or do not pass the filter are
    // stepped over.
    for (size_t index = 0; index < m_made.size(); ++index)
        if (m_file.entries[index].name == assetName)
            if (auto asset = Make(index, filter)) return asset;
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAll(AssetFilter filter) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (size_t index = 0; index < m_made.size(); ++index)
        if (auto asset = Make(index, filter)) assets.push_back(std::move(asset));
    return assets;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadWithSubAssets(std::string_view assetName, AssetFilter filter) {
    std::vector<std::shared_ptr<Asset>> assets = LoadAll(filter);
    const std::string prefix = std::string(assetName) + '/';
    // The slash on both sides makes whole path parts match: "ui" keeps "ui" and "ui/icon" but not
    // "uikit".
    std::erase_if(assets, [&](const auto& asset) { return !(asset->name + '/').starts_with(prefix); });
    return assets;
}

std::shared_ptr<Asset> AssetBundle::Resolve(std::string_view assetName, std::string_view kind) {
    if (auto own = FindOwn(assetName, kind)) return own;
    // Dependencies are searched in the order they were opened, not the order listed, and their own
    // dependencies are not followed.
    for (const auto& open : *g_open) {
        const std::shared_ptr<AssetBundle> other = open.lock();
        if (!other || std::ranges::count(m_file.dependencies, other->name) == 0) continue;
        if (auto shared = other->FindOwn(assetName, kind)) return shared;
    }
    // Thrown while a decoder runs, this is caught in Make, so the asset that made the reference
    // fails to load too.
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, assetName));
}

// Both are emptied together, as the loops count m_made but index the entries. Assets already
// handed out live on with their holders.
void AssetBundle::Unload() {
    m_file = {};
    m_made.clear();
}

std::shared_ptr<Asset> AssetBundle::Make(size_t index, AssetFilter filter) {
    const BundleFile::Entry& entry = m_file.entries[index];
    std::shared_ptr<Asset>& asset = m_made[index];
    try {
        const auto decoder = Decoders().find(entry.kind);
        // Decodes only into an empty slot, so later calls share one asset. After a failure the
        // slot stays empty, and the next request tries and logs again.
        if (!asset && decoder != Decoders().end()) asset = decoder->second(entry.payload, *this);
        // Reached for an unknown kind as well as for a decoder that returned null.
        if (!asset) throw std::runtime_error("it is no usable " + entry.kind);
    } catch (const std::exception& error) {
        Log::Error("Cannot load \"{}\" of {}: {}", entry.name, name, error.what());
        return nullptr;
    }
    asset->name = entry.name;
    // The filter comes after caching, so a rejected asset stays decoded for later calls and is not
    // logged as an error.
    return filter(*asset) ? asset : nullptr;
}

std::shared_ptr<Asset> AssetBundle::FindOwn(std::string_view assetName, std::string_view kind) {
    // Telling the kind before decoding keeps a template that names itself as its sprite from recursing.
    for (size_t index = 0; index < m_made.size(); ++index)
        if (m_file.entries[index].name == assetName && m_file.entries[index].kind == kind)
            return Make(index, IsA<Asset>);
    return nullptr;
}

RegisterAssetKind::RegisterAssetKind(std::string_view kind, Decoder decode) {
    // The first decoder for a kind stays; a second one, even for a built-in kind, is an error.
    if (!Decoders().emplace(kind, decode).second) throw std::logic_error(fmt::format("two asset kinds \"{}\"", kind));
}

}  // namespace engine
