/*
 * Calls the handlers of a download event in the order they were added. Progress is passed on times
 * 100, so 0.5 arrives as 50. A handler must not change the list being walked.
 */
#include "resman/net/download_queue.h"

namespace karst::resman::net {

void DownloadingCallback::InvokeOnProgress(DownloadQueue& job) const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): raised only while the job's request runs
    for (const auto& handler : OnProgress) handler(job, job.www->Progress() * 100);
}

void DownloadingCallback::InvokeOnSuccessful(DownloadQueue& job, const std::string& bytes) const {
    for (const auto& handler : OnDownloadSuccessful) handler(job, bytes);
}

void DownloadingCallback::InvokeOnDownloadFailed(DownloadQueue& job) const {
    for (const auto& handler : OnDownloadFailed) handler(job);
}

}  // namespace karst::resman::net
