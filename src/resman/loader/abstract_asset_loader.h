#pragma once

#include "engine/prelude.h"
#include "resman/game_asset.h"

namespace karst::resman::res::loader {

/// Fetches the resource of one record into a handle. Whatever goes wrong, it ends finished.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    virtual std::shared_ptr<GameAsset> GetAsset() const = 0;
    virtual void Load() = 0;
    virtual bool IsFinished() const = 0;
    virtual AssetErrorCode GetResult() const = 0;
    virtual void SetAssetInformation(const AssetInformation& info) = 0;
    virtual const AssetInformation& GetAssetInformation() const = 0;
    /// Ends the loader and leaves its handle alone.
    virtual void Dispose() = 0;
};

/// A loader on an object of its own, with the ways of reading that the loaders share.
class AbstractAssetLoader : public Component, public IAssetLoader {
public:
    std::shared_ptr<GameAsset> GetAsset() const override { return asset; }
    bool IsFinished() const override { return m_finished; }
    AssetErrorCode GetResult() const override { return asset->Result; }
    void SetAssetInformation(const AssetInformation& info) override;
    const AssetInformation& GetAssetInformation() const override { return assetInformation; }
    void Dispose() override { Destroy(object()); }

protected:
    void Finish(AssetErrorCode result);
    /// Finishes with the result that fits what is in the handle.
    void FinishWithWhatWasFound();
    /// The kind of object that the record asks for.
    AssetFilter WantedType() const;

    /// Null when the bundle is missing or damaged.
    static std::shared_ptr<AssetBundle> LoadAssetBundleFromFile(const AssetInformation& info);
    static std::shared_ptr<AssetBundle> LoadAssetBundleFromMemory(std::string_view memorySource);
    /// Takes the record's asset out of the bundle and finishes. Without a bundle nothing is found.
    Task LoadAssetFromAssetBundle(std::shared_ptr<AssetBundle> assetBundle);

    std::shared_ptr<GameAsset> asset = std::make_shared<GameAsset>();
    AssetInformation assetInformation;

private:
    /// Not the handle's flag, which is cleared again when the last holder lets go.
    bool m_finished = false;
};

/// A loader whose work is one task, started by the first update after Load.
class TaskAssetLoader : public AbstractAssetLoader {
public:
    void Load() override { m_ready = true; }
    void OnUpdate() override;

protected:
    virtual Task Run() = 0;

    /// Fetches the record's file from the package into `bytes`; a failure finishes the loader.
    Task FetchFromStreamingAssets(std::string& bytes);
    void RefuseLocation();

private:
    bool m_ready = false;
};

template <class Loader>
Ref<Loader> MakeLoader(std::string name, Ref<Object> parent, const AssetInformation& info) {
    const Ref<Loader> loader = Object::Create(std::move(name), parent)->Add<Loader>();
    loader->SetAssetInformation(info);
    return loader;
}

}  // namespace karst::resman::res::loader
