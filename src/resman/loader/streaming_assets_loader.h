#pragma once

#include "resman/loader/abstract_asset_loader.h"

namespace karst::resman::res::loader {

/// Loads a sound file or a bundle from the application's package.
class StreamingAssetsLoader : public TaskAssetLoader {
private:
    Task Run() override { return LoadFromStreamingAssets(); }
    Task LoadFromStreamingAssets();
};

}  // namespace karst::resman::res::loader
