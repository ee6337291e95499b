#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "resman/asset_information.h"

namespace karst::resman::res {

/// The handle of one resource, shared by all who asked for it. Poll Finished, then read Result or Available.
struct GameAsset {
    /// A protected handle is never counted, released or disposed.
    bool Protect = false;
    std::shared_ptr<engine::Asset> Asset;
    /// In place of Asset when the record asks for an array.
    std::optional<std::vector<std::shared_ptr<engine::Asset>>> AllAssets;
    res::AssetInformation AssetInformation;
    AssetErrorCode Result = AssetErrorCode::NONE;
    bool Finished = false;
    int RefCount = 0;

    bool Available() const { return (Asset || AllAssets) && Finished && Result == AssetErrorCode::NONE; }

    /// Null when there is no asset or it is of another kind.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(Asset);
    }

    void Reset() { *this = {.Protect = Protect}; }
    void Dispose() {
        if (!Protect) Reset();
    }
};

}  // namespace karst::resman::res
