#pragma once

#include <utility>

#include "resman/asset_load_manager.h"

namespace karst::resman::res {

/// One reference to a cached asset, given back when the lease ends: also when a task is stopped in mid-load.
class AssetLease {
public:
    AssetLease() = default;
    /// Starts the load. Without a record the lease is finished and holds nothing.
    explicit AssetLease(const std::shared_ptr<AssetInformation>& record)
        : m_cache(AssetLoadManager::Instance()), m_handle(record ? m_cache->GetAsset(*record) : nullptr) {}
    AssetLease(AssetLease&&) = default;
    AssetLease& operator=(AssetLease&& other) noexcept {
        std::swap(m_cache, other.m_cache);
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~AssetLease() {
        if (m_handle && m_cache) m_cache->ReleaseAssetRef(m_handle);
    }

    bool IsFinished() const { return !m_handle || m_handle->Finished; }
    AssetErrorCode Result() const { return m_handle ? m_handle->Result : AssetErrorCode::NOT_FOUND; }
    /// The lease must stay where it is meanwhile.
    Task Finish() const {
        return WaitUntil([this] { return IsFinished(); });
    }
    /// Null until it has loaded, when that failed, and when it is of another kind.
    template <class T>
    std::shared_ptr<T> As() const {
        return m_handle && m_handle->Available() ? m_handle->As<T>() : nullptr;
    }

private:
    Ref<AssetLoadManager> m_cache;
    std::shared_ptr<GameAsset> m_handle;
};

}  // namespace karst::resman::res
