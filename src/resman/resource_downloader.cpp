/*
 * Updates the downloaded content in three phases that share the asset list's records.
 * DownloadInitialFiles stores the new list under a temporary path and installs it with the
 * manifest in the load manager, or installs the local copies when both downloads fail.
 * DownloadDiffFiles then queues the changed files, and FinishDownloding renames the temporary list
 * over the old one. OnCreate and InitAssetInformation must come first, because the phases use the
 * manager, the downloader and the records without checking them.
 */
#include "resman/resource_downloader.h"

#include <algorithm>

#include "app/state/game_data.h"
#include "engine/io/file.h"
#include "resman/asset_util.h"

using namespace karst::resman::net;
using namespace karst::resman::res;
using karst::resman::util::AssetUtil;

void ResourceDownloader::OnCreate() {
    manager = AssetLoadManager::Instance();
    downloader = Downloader::Instance();
    *DownloadQueue::BaseUrl = GameData::AssetBundleBaseURL();
}

void ResourceDownloader::InitAssetInformation(std::shared_ptr<AssetInformation> aaiInfo,
                                              std::shared_ptr<AssetInformation> manifestInfo) {
    // The copy differs from the original in its path alone: a list at "a/list" is stored as
    // "a/list_tmp", which leaves the old file readable.
    aaiInfoTmp = std::make_shared<AssetInformation>();
    aaiInfo->CopyTo(*aaiInfoTmp);
    aaiInfoTmp->assetPath += TMP_SUFFIX;
    this->aaiInfo = std::move(aaiInfo);
    this->manifestInfo = std::move(manifestInfo);
}

Task ResourceDownloader::DownloadInitialFiles(OnResult onResult) {
    // Cleared so that a repeat cannot report the success of an earlier attempt.
    m_installed = nullptr;
    aaiSaved = false;
    manager->InitVariables();
    co_await LoadLocalAllAssetInformation();

    downloader->poolSize = 2;
    // The list is not saved by the downloader, which would write over the current one; the handler
    // below writes it to the temporary path. The manifest goes straight to its own place.
    const auto list = QueueInitialFile(aaiInfo, false);
    const auto manifest = QueueInitialFile(manifestInfo, true);
    const auto listWritten = std::make_shared<bool>(false);
    list->callback.OnDownloadSuccessful.push_back(
        [listWritten, path = AssetUtil::GetDownloadedAssetPath(*aaiInfoTmp)](Job&, const std::string& bytes) {
            *listWritten = WriteFileAtomically(path, bytes);
        });
    while (!downloader->QueueEmpty()) co_await NextFrame();

    // One success and one failure would pair a new file with an old one, so nothing is installed.
    // Two successes also need the list to have been written, and two equal failures fall back on
    // the local content.
    if (list->Result != manifest->Result)
        Log::Error("Resource Download Error: Invalid download results.");
    else if (list->Result == Job::ErrorCode::OK ? *listWritten : CanStartOffline())
        co_await SetDownloadedInitialData(*listWritten ? aaiInfoTmp : aaiInfo, manifestInfo);
    onResult(m_installed != nullptr);
}

Task ResourceDownloader::LoadLocalAllAssetInformation() {
    // Reads the list from the device until that has worked once; a repeat uses the copy kept in
    // memory.
    if (!localAssetList && AssetUtil::ExistDownloadedAsset(*aaiInfo)) {
        const auto handle = manager->GetAsset(*aaiInfo);
        while (!manager->IsLoadingFinished()) co_await NextFrame();
        // A damaged list counts as none, so everything is fetched anew.
        if (const auto list = handle->As<AllAssetInformations>()) localAssetList = list->assetInformations;
        manager->ReleaseAssetRef(handle);
    }
    // Also in a repeat, which has made the manager forget what is on the device.
    if (localAssetList) co_await manager->SetAllDownloadedAssetInformationList(*localAssetList);
}

std::shared_ptr<DownloadQueue> ResourceDownloader::QueueInitialFile(std::shared_ptr<AssetInformation> record,
                                                                    bool autoSave) {
    const auto job = std::make_shared<Job>(std::move(record));
    job->EnableCRCCheck = false;
    job->EnableAutoSave = autoSave;
    downloader->Queue(job);
    // The caller shares the job and can still read its result after the downloader has dropped it.
    return job;
}

bool ResourceDownloader::CanStartOffline() const {
    if (!localAssetList || !AssetUtil::ExistDownloadedAsset(*aaiInfo) ||
        !AssetUtil::ExistDownloadedAsset(*manifestInfo)) {
        Log::Error("Resource Download Error: Can not find downloaded files.");
        return false;
    }
    if (ValidateLocalFiles(*localAssetList)) return true;
    Log::Error("Resource Download Error: Require fource re download.");
    return false;
}

// Looks for the files without opening them. Records that are not downloaded, or that support
// children, pass unchecked, and an empty list is valid.
bool ResourceDownloader::ValidateLocalFiles(const AssetList& list) {
    return std::ranges::all_of(list, [](const auto& record) {
        return record->assetLocation != AssetLocation::Downloaded || record->HaveChildrenSupported() ||
               AssetUtil::ExistDownloadedAsset(*record);
    });
}

Task ResourceDownloader::SetDownloadedInitialData(std::shared_ptr<AssetInformation> listRecord,
                                                  std::shared_ptr<AssetInformation> manifestRecord) {
    // Both are requested before the wait, so they load side by side.
    const auto manifestHandle = manager->GetAsset(*manifestRecord);
    const auto listHandle = manager->GetAsset(*listRecord);
    while (!manager->IsLoadingFinished()) co_await NextFrame();

    const auto manifest = manifestHandle->As<BundleManifest>();
    const auto list = listHandle->As<AllAssetInformations>();
    if (manifest && list) {
        manager->AssetbundleManifest = manifest;
        manifestHandle->Protect = true;
        co_await manager->SetAllDownloadedAssetInformationList(list->assetInformations);
        // Reached only when both files could be loaded; DownloadInitialFiles takes its answer from
        // this field.
        m_installed = listRecord;
    } else {
        // Names the manifest if the list was loaded, otherwise the list, also when both failed.
        Log::Error("Resource Download Error: Can not load {}.", (list ? manifestRecord : listRecord)->assetPath);
    }
    manager->ReleaseAssetRef(manifestHandle);
    manager->ReleaseAssetRef(listHandle);
}

Task ResourceDownloader::DownloadDiffFiles(std::shared_ptr<AssetList> diff, OnResult onResult) {
    // Taken from the manager and not from diff, which shrinks as files arrive.
    totalDiffCount = static_cast<int>(manager->DiffAssetInformationList().size());
    const auto failed = std::make_shared<bool>(false);
    // Queueing runs no handler, and there is no wait inside the loop, so nothing is erased from
    // diff while it is walked.
    for (const auto& record : *diff) {
        const auto job = std::make_shared<Job>(record);
        job->callback.OnDownloadFailed.push_back([failed](Job& lost) {
            Log::Warning("{}", lost.Information->assetPath);
            *failed = true;
        });
        // The handler shares diff and checks self because an unpacking archive may report after
        // this task has ended. Only a record still in diff is counted, so a second arrival changes
        // nothing.
        job->callback.OnDownloadSuccessful.push_back([self = Ref(this), diff](Job& done, const std::string&) {
            // An archive that was still being unpacked when the last attempt failed may arrive twice.
            if (std::erase(*diff, done.Information) > 0 && self) ++self->downloadedDiffCount;
        });
        downloader->Queue(job);
    }

    while (!downloader->QueueEmpty() && !*failed) co_await NextFrame();
    // After a failure this aborts the jobs that are left, without events; their records stay in
    // diff for the repeat. After a success the queue is already empty.
    downloader->ClearDownloadingQueue();
    onResult(!*failed);
}

Task ResourceDownloader::FinishDownloding(OnResult onResult) {
    co_await NextFrame();
    try {
        // Renames only a newly installed list. After an offline start m_installed is the old
        // record, and its file stays where it is.
        if (!aaiSaved && m_installed && m_installed == aaiInfoTmp && AssetUtil::ExistDownloadedAsset(*aaiInfoTmp))
            std::filesystem::rename(AssetUtil::GetDownloadedAssetPath(*aaiInfoTmp),
                                    AssetUtil::GetDownloadedAssetPath(*aaiInfo));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        if (const auto* refusal = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
            NoteRefusedWrite(refusal->code().value());
        // The records are still set, so the caller can repeat this phase.
        co_return onResult(false);
    }
    aaiSaved = true;
    if (aaiInfo) manager->AssetBundleFileList.push_back(aaiInfo);
    // Without the records a further call neither renames the file nor adds the list to the manager
    // again.
    aaiInfo = aaiInfoTmp = manifestInfo = nullptr;
    onResult(true);
}

float ResourceDownloader::Progress() const {
    // Converted before dividing, so 7 of 10 files give 0.7, where whole numbers would give 0.
    return totalDiffCount == 0 ? 0 : static_cast<float>(downloadedDiffCount) / static_cast<float>(totalDiffCount);
}

void ResourceDownloader::DeleteAllAssetInformationTmpFile() {
    // One that stays behind is harmless: it is never installed.
    std::error_code ignored;
    // After a completed update there is no temporary record, and nothing is removed.
    if (aaiInfoTmp) std::filesystem::remove(AssetUtil::GetDownloadedAssetPath(*aaiInfoTmp), ignored);
}

AssetList ResourceDownloader::CreateAssetInformationList(const std::vector<std::shared_ptr<Asset>>& assets) {
    AssetList records;
    // A failed cast still adds an entry, which keeps the result in step with the input.
    for (const auto& asset : assets) records.push_back(std::dynamic_pointer_cast<AssetInformation>(asset));
    return records;
}
