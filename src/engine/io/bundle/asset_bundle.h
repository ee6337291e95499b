#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/io/bundle/bundle_file.h"

namespace engine {

/// The base of the game's own records.
struct DataObject : Asset {};

/// Bytes of no particular form.
struct BytesAsset : Asset {
    std::string bytes;
};

/// An open bundle: named assets, each made when it is first asked for. An asset that is damaged, or refers to one
/// whose bundle is not open, is logged and counts as absent. Bundles are small, so all of this happens at once.
class AssetBundle final : public Asset {
public:
    /// Null when there is no such file; throws std::runtime_error when it is not a sound bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);

    std::shared_ptr<Asset> Load(std::string_view assetName, AssetFilter filter);
    std::vector<std::shared_ptr<Asset>> LoadAll(AssetFilter filter);
    /// The asset and those named "assetName/...".
    std::vector<std::shared_ptr<Asset>> LoadWithSubAssets(std::string_view assetName, AssetFilter filter);

    /// For an asset that is being made: another that it refers to, from this bundle or an open dependency.
    /// Throws when there is none of that kind.
    std::shared_ptr<Asset> Resolve(std::string_view assetName, std::string_view kind);

    /// Empties the bundle. Assets already loaded from it stay usable.
    void Unload();

private:
    explicit AssetBundle(BundleFile file);

    std::shared_ptr<Asset> Make(size_t index, AssetFilter filter);
    std::shared_ptr<Asset> FindOwn(std::string_view assetName, std::string_view kind);

    BundleFile m_file;
    std::vector<std::shared_ptr<Asset>> m_made;  ///< By entry.
};

/// A constant of this type tells bundles how to make the assets of one kind. `decode` throws for a damaged payload.
struct RegisterAssetKind {
    using Decoder = std::shared_ptr<Asset> (*)(const std::string& payload, AssetBundle& bundle);
    RegisterAssetKind(std::string_view kind, Decoder decode);
};

}  // namespace engine
