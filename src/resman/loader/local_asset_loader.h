#pragma once

#include <optional>

#include "resman/loader/abstract_asset_loader.h"

namespace karst::resman::res::loader {

/// Loads a built-in resource inside Load.
class LocalAssetLoader : public AbstractAssetLoader {
public:
    void Load() override;
};

/// Loads a built-in resource over the frames after its creation, whenever Load is called.
class LocalAssetAsyncLoader : public AbstractAssetLoader {
public:
    void Load() override {}
    void OnUpdate() override;

private:
    std::optional<ResourceRequest> request;
};

}  // namespace karst::resman::res::loader
