#pragma once

#include "resman/loader/abstract_asset_loader.h"

namespace karst::resman::res::loader {

/// Opens a bundle that another depends on. The handle's asset is the bundle.
class DependencyAssetbundleLoader : public TaskAssetLoader {
private:
    Task Run() override;
};

/// Loads an asset from a downloaded bundle, with the bundles that the manifest names for it open meanwhile.
class AssetbundleLoader : public TaskAssetLoader {
public:
    void Load() override;

private:
    Task Run() override;
    Task LoadAssetFromAssetBundleFile();
    void CleanDependencies();

    std::vector<Ref<DependencyAssetbundleLoader>> dependenciesLoader;
};

/// Loads a downloaded resource, which must be a bundle, through an AssetbundleLoader.
class DownloadedAssetLoader : public TaskAssetLoader {
public:
    void Load() override;

private:
    Task Run() override;
};

}  // namespace karst::resman::res::loader
