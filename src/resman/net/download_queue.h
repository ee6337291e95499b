#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"
#include "engine/prelude.h"
#include "resman/asset_information.h"

namespace karst::resman::net {

struct DownloadQueue;

/// The events of a download, each a list of handlers. A handler may queue jobs but must not clear the queue.
struct DownloadingCallback {
    std::vector<std::function<void(DownloadQueue&, float percent)>> OnProgress;
    std::vector<std::function<void(DownloadQueue&, const std::string& bytes)>> OnDownloadSuccessful;
    std::vector<std::function<void(DownloadQueue&)>> OnDownloadFailed;

    void InvokeOnProgress(DownloadQueue& job) const;
    void InvokeOnSuccessful(DownloadQueue& job, const std::string& bytes) const;
    void InvokeOnDownloadFailed(DownloadQueue& job) const;
};

/// One job of the Downloader: the file that a record names.
struct DownloadQueue {
    enum class QueueStatus { INIT, PREPARE, DOWNLOADING, DOWNLOADED, WRITING_TO_DISK, FINISHED, ERROR };
    enum class ErrorCode { OK, FAILED, BROKEN, ABORTED };

    explicit DownloadQueue(std::shared_ptr<res::AssetInformation> information = nullptr)
        : Information(std::move(information)) {}

    std::string Url() const { return *BaseUrl + "/" + Information->assetPath; }

    static inline Global<std::string> BaseUrl{"http://localhost"};

    DownloadingCallback callback;
    bool EnableCRCCheck = true;
    /// Write the file to the device; otherwise the bytes only go to the handlers.
    bool EnableAutoSave = true;
    std::shared_ptr<res::AssetInformation> Information;
    QueueStatus Status = QueueStatus::PREPARE;
    bool Finished = false;
    /// Meaningful once finished.
    ErrorCode Result = ErrorCode::FAILED;
    int RetryCount = 0;
    /// The request of the current attempt.
    std::optional<HttpRequest> www;
    /// How much of its answer has arrived, and how long ago the last of that.
    size_t received = 0;
    Stopwatch silence;
};

}  // namespace karst::resman::net
