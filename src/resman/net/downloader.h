#pragma once

#include <memory>

#include "resman/net/download_queue.h"

namespace karst::resman::net {

/// Fetches files from the content server: each frame the first jobs of its list advance by one step. It lasts for
/// the whole run.
class Downloader : public Component {
public:
    /// Made on first use.
    static Ref<Downloader> Instance();

    /// An attempt that brings no byte for this long has failed.
    static constexpr int64_t kStallMilliseconds = 15'000;

    void Queue(std::shared_ptr<DownloadQueue> q) { queue.push_back(std::move(q)); }
    int Count() const { return static_cast<int>(queue.size()); }
    bool QueueEmpty() const { return queue.empty(); }
    /// Aborts every job without raising its events. An archive that is being unpacked goes on, and reports later.
    void ClearDownloadingQueue();
    /// There is no backup to keep a file out of on this platform.
    static void SetNoBackupFlag(const std::string& /*path*/) {}

    /// How many jobs are under way at once.
    int poolSize = 2;
    int retryLimit = 5;
    /// Raised after each job's own events.
    DownloadingCallback callback;
    bool EnableDownloading = true;

    void OnCreate() override { object()->KeepAcrossScenes(); }
    void OnUpdate() override;

private:
    void Advance(const std::shared_ptr<DownloadQueue>& job);
    void Request(DownloadQueue& job);
    void Poll(DownloadQueue& job);
    void Accept(const std::shared_ptr<DownloadQueue>& job);
    Task WriteToDisk(std::string data, std::shared_ptr<DownloadQueue> q);
    /// A plain file; a failure is logged.
    static bool WriteFile(const res::AssetInformation& record, std::string_view data);

    void InvokeOnProgress(DownloadQueue& job);
    void InvokeOnSuccessful(DownloadQueue& job, const std::string& bytes, const std::string& logText);
    void InvokeOnDownloadFailed(DownloadQueue& job, DownloadQueue::ErrorCode code, const std::string& logText = "");

    static inline Ref<Downloader> instance;

    std::vector<std::shared_ptr<DownloadQueue>> queue;
};

}  // namespace karst::resman::net
