/*
 * Moves download jobs from request through polling and checksum to the disk, or straight to the
 * handlers. OnUpdate advances the jobs at the front of the queue by one step per frame: Request,
 * Poll and Accept are the steps, while WriteToDisk runs on as a task. A job ends in
 * InvokeOnSuccessful or InvokeOnDownloadFailed, which mark it finished, and OnUpdate then drops it
 * from the queue.
 */
#include "resman/net/downloader.h"

#include <algorithm>

#include "engine/io/file.h"
#include "resman/archive/packed_asset_information_extractor.h"
#include "resman/asset_util.h"
#include "resman/net/crc_slicing_by_8.h"

namespace karst::resman::net {

using enum DownloadQueue::QueueStatus;
using enum DownloadQueue::ErrorCode;
using util::AssetUtil;
using velmor::FileArchiver::PackedAssetInformationExtractor;

Ref<Downloader> Downloader::Instance() {
    if (!instance) instance = Object::FindComponent<Downloader>();
    if (!instance) instance = Object::Create("Downloader")->Add<Downloader>();
    return instance;
}

void Downloader::ClearDownloadingQueue() {
    // The queue is emptied before the jobs are marked. A job that is being written survives this,
    // because its task holds a share of it.
    for (const auto& job : std::exchange(queue, {})) {
        job->Finished = true;
        job->Result = ABORTED;
        job->www.reset();
    }
}

void Downloader::OnUpdate() {
    if (!EnableDownloading) return;
    // Fixed before the loop, so jobs queued by handlers wait for a later update. With a pool of 2
    // and five jobs, the third moves up once one of the first two has been erased.
    const int active = std::min(poolSize, Count());
    // A copy, since a job's handlers may change the list.
    for (int index = 0; index < active; ++index) Advance(std::shared_ptr(queue.at(index)));
    // Erased only after the loop, since removing a job earlier would shift the indices still to be
    // visited.
    std::erase_if(queue, [](const auto& job) { return job->Finished; });
}

// Takes one step at most. A job in WRITING_TO_DISK matches no branch and keeps its place in the
// pool until its task finishes it.
void Downloader::Advance(const std::shared_ptr<DownloadQueue>& job) {
    // Remembered because the step may change the status before it throws.
    const DownloadQueue::QueueStatus step = job->Status;
    try {
        if (job->Status == INIT) {
            job->RetryCount = 0;
            job->Status = PREPARE;
        } else if (job->Status == PREPARE) {
            Request(*job);
        } else if (job->Status == DOWNLOADING) {
            Poll(*job);
        } else if (job->Status == DOWNLOADED) {
            Accept(job);
        }
    } catch (const std::exception& error) {
        // A request that cannot be made or polled fails quietly: the caller names the file it lost.
        const bool quiet = step == PREPARE || step == DOWNLOADING;
        InvokeOnDownloadFailed(*job, FAILED, quiet ? "" : error.what());
    }
}

void Downloader::Request(DownloadQueue& job) {
    if (!job.Information) return InvokeOnDownloadFailed(job, FAILED);
    try {
        // A path outside the download root is refused before the server is asked for it, and says why.
        AssetUtil::GetDownloadedAssetPath(*job.Information);
    } catch (const std::runtime_error& error) {
        return InvokeOnDownloadFailed(job, FAILED, error.what());
    }
    job.www = HttpRequest::Get(job.Url());
    // The byte count and the stopwatch start afresh with each attempt, so the silence of a failed
    // one does not count against the next.
    job.received = 0;
    job.silence = {};
    job.Status = DOWNLOADING;
}

void Downloader::Poll(DownloadQueue& job) {
    // A job has its request from the step that made it downloading until it fails or is accepted.
    HttpRequest& request = *job.www;  // NOLINT(bugprone-unchecked-optional-access)
    // Stores the new size and compares it with the old one: going from 1000 to 1500 bytes restarts
    // the stopwatch, while 1500 twice lets it run on towards the limit.
    if (const size_t size = request.Body().size(); std::exchange(job.received, size) != size)
        job.silence = {};
    else if (job.silence.ElapsedMilliseconds() > kStallMilliseconds)
        request.Abort();

    if (request.Error().empty()) {
        InvokeOnProgress(job);
        if (request.IsDone()) job.Status = DOWNLOADED;
        return;
    }
    Log::Error("WWW Error: {}({})", request.Error(), job.Url());
    // Counts before comparing: with a limit of 5, five failures lead to a new attempt and the
    // sixth gives up.
    if (++job.RetryCount > retryLimit) return InvokeOnDownloadFailed(job, FAILED);
    job.www.reset();
    // The next update makes a new request, and the job keeps its place in the queue.
    job.Status = PREPARE;
}

void Downloader::Accept(const std::shared_ptr<DownloadQueue>& job) {
    const res::AssetInformation& record = *job->Information;
    std::string bytes = job->www->Body();  // NOLINT(bugprone-unchecked-optional-access): as in Poll
    job->www.reset();

    // Without the check the record's own value is used, so the comparison below holds. A mismatch
    // ends the job as BROKEN without another attempt.
    const uint32_t crc = job->EnableCRCCheck ? util::CRCSlicingBy8::Instance().Calculate(bytes) : record.crc32;
    if (crc != record.crc32) {
        InvokeOnDownloadFailed(*job, BROKEN, fmt::format("CRC32 invalid : 0x{:08x} / 0x{:08x}", crc, record.crc32));
    } else if (job->EnableAutoSave) {
        // Set before the task starts, so it cannot overwrite the final status should the task
        // finish at once.
        job->Status = WRITING_TO_DISK;
        StartTask(WriteToDisk(std::move(bytes), job));
    } else {
        InvokeOnSuccessful(*job, bytes, "Done(**Download Only**): " + record.assetName);
    }
}

// Takes the bytes by value and a share of the job, as both must outlive Accept and possibly the
// job's place in the queue. An archive needs the derived record type to be unpacked; any other
// file is written as it is.
Task Downloader::WriteToDisk(std::string data, std::shared_ptr<DownloadQueue> q) {
    const std::shared_ptr<res::AssetInformation> record = q->Information;
    bool written = false;
    if (record->fileType != res::FileType::PackedAssetBundle)
        written = WriteFile(*record, data);
    else if (const auto packed = std::dynamic_pointer_cast<res::PackedAssetInformations>(record))
        written = co_await StartTask(PackedAssetInformationExtractor::Instance()->ExtractArchive(data, packed));
    else
        Log::Error("{} is not instance of PackedAssetInformations", q->Url());

    if (written)
        InvokeOnSuccessful(*q, data, "Done: " + record->assetName);
    else
        InvokeOnDownloadFailed(*q, FAILED, "I/O Error: " + record->assetPath);
}

bool Downloader::WriteFile(const res::AssetInformation& record, std::string_view data) {
    try {
        const std::filesystem::path path = AssetUtil::GetDownloadedAssetPath(record);
        if (WriteFileAtomically(path, data)) return true;
        // Thrown to the handler below, so a refused path and a failed write are logged alike and
        // both return false.
        throw std::runtime_error("Cannot write " + path.string());
    } catch (const std::exception& error) {
        Log::Error("I/O Error: {}", record.assetPath);
        Log::Error("Message: {}", error.what());
        // There is no stack to show here; the step that failed stands in for it.
        Log::Error("Trace: Downloader::WriteToDisk");
        return false;
    }
}

void Downloader::InvokeOnProgress(DownloadQueue& job) {
    job.callback.InvokeOnProgress(job);
    callback.InvokeOnProgress(job);
}

// The final state is set before the handlers run, so they can read the result from the job. The
// job's own handlers come before the shared ones.
void Downloader::InvokeOnSuccessful(DownloadQueue& job, const std::string& bytes, const std::string& logText) {
    job.Result = OK;
    job.Status = FINISHED;
    job.Finished = true;
    Log::Info("{}", logText);
    job.callback.InvokeOnSuccessful(job, bytes);
    callback.InvokeOnSuccessful(job, bytes);
}

void Downloader::InvokeOnDownloadFailed(DownloadQueue& job, DownloadQueue::ErrorCode code, const std::string& logText) {
    job.Result = code;
    job.Status = ERROR;
    job.Finished = true;
    // Releases the request before the handlers run, so they must not reach for it.
    job.www.reset();
    if (!logText.empty()) Log::Error("{}", logText);
    job.callback.InvokeOnDownloadFailed(job);
    callback.InvokeOnDownloadFailed(job);
}

}  // namespace karst::resman::net
