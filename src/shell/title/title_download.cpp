// TitleManager: the start-up's download, and the dialogs around it.

#include <cerrno>

#include "app/dialogs/dialog_manager.h"
#include "engine/io/file.h"
#include "resman/asset_load_manager.h"
#include "resman/resource_downloader.h"
#include "shell/title/title_manager.h"

using namespace karst::resman::res;

namespace {

constexpr std::string_view DOWNLOAD_DATA_SIZE_CAUTION_STR =
    "ゲームを実行するには{{__SIZE__}}MBの\nデータダウンロードが必要です\n\n今すぐダウンロードを実行しますか？\n\n"
    "(Wi-Fi環境でのダウンロードを\nお奨めします)";
// Must occur in the text above, or the replacement in ConfirmDownload throws.
constexpr std::string_view kSizeMark = "{{__SIZE__}}";

}  // namespace

// Runs three phases in order: the initial files, the files that differ, and the finishing step.
// Each goes through Repeat, so the next one starts only after the one before has succeeded.
Task TitleManager::DownloadAction() {
    const Ref<ResourceDownloader> downloader = m_Downloader;
    downloader->InitAssetInformation(Resources::Load<AssetInformation>("AssetInformation/AllAssetInformations"),
                                     Resources::Load<AssetInformation>("AssetInformation/AssetBundleManifest"));

    Log::Info("初期化用のファイルのダウンロード処理を実行.");
    DialogManager::StartConnectting();
    co_await Repeat([=](const auto& report) { return downloader->DownloadInitialFiles(report); },
                    DialogManager::StartConnectting);

    Log::Info("差分のあったファイルのダウンロード処理を実行.");
    // Worked out only after the initial files have arrived. The list is shared, so each retry of
    // the next phase is given the same one.
    const auto changed = std::make_shared<AssetList>(AssetLoadManager::Instance()->DiffAssetInformationList());
    m_ShowProgress = !changed->empty();
    if (m_ShowProgress) {
        int64_t bytes = 0;
        // Unsigned, since the sizes come from the network and may be anything.
        for (const auto& record : *changed) bytes = static_cast<int64_t>(bytes + uint64_t(record->assetFileSize()));
        co_await ConfirmDownload(bytes);
        DialogManager::StartDownLoading();
    }
    // Runs for an empty list as well; only the question and the progress display are left out
    // then.
    co_await Repeat([=](const auto& report) { return downloader->DownloadDiffFiles(changed, report); },
                    DialogManager::StartDownLoading);
    if (m_ShowProgress) {
        // The display stays until the progress is full, and for one more second.
        co_await WaitUntil([=] { return downloader->Progress() >= 1; });
        co_await Seconds(1);
    }

    Log::Info("ダウンロードの終了処理を実行.");
    DialogManager::StartConnectting();
    co_await Repeat([=](const auto& report) { return downloader->FinishDownloding(report); },
                    DialogManager::StartConnectting);

    DialogManager::CloseConnecting();
    Log::Info("AssetBundleLoadLayerScript: Download Finished.");
    Destroy(downloader->object());
    co_await Seconds(0.48);
}

Task TitleManager::ConfirmDownload(int64_t _bytes) {
    std::string notice(DOWNLOAD_DATA_SIZE_CAUTION_STR);
    // Bytes to units of 1024 * 1024: 1572864 bytes are shown as 1.5.
    const float megabytes = static_cast<float>(_bytes) * (1.f / 1024) * (1.f / 1024);
    notice.replace(notice.find(kSizeMark), kSizeMark.size(), fmt::format("{:.1f}", megabytes));

    // Set before the dialog opens and cleared by its OK. OnDestroy reads it to tell whether the
    // title is being left with the question still unanswered.
    m_ShowDownloadCautionDialog = true;
    DialogManager::StartDialogCommon(notice, [self = Ref(this)] { self->m_ShowDownloadCautionDialog = false; }, "OK");
    co_await WaitUntil([this] { return !m_ShowDownloadCautionDialog; });
}

// Tries a phase until it reports success, with no limit on the number of tries. The caller shows
// the indicator for the first try; here it is shown again only after an error dialog has been
// closed.
Task TitleManager::Repeat(Phase _phase, void (*_showIndicator)()) {
    for (;;) {
        m_IsDone = false;
        // Otherwise a write refused in an earlier try could be given as the reason for this one's
        // failure.
        ForgetRefusedWrite();
        co_await _phase([this](bool result) { OnPhaseFinished(result); });
        if (m_IsDone) co_return;
        co_await DisplayErrorDialog();
        _showIndicator();
    }
}

Task TitleManager::DisplayErrorDialog() {
    // A phase fails as surely when the device refuses its files as when the network does, and only one can be mended
    // by waiting for a connection.
    const int refusal = RefusedWrite();
    // A full disk and a used-up quota get the same message about space. Any other refusal is put
    // down to the data folder, and no refusal at all to the connection.
    const char* message = refusal == ENOSPC || refusal == EDQUOT
                              ? "端末の空き容量が足りないため、\nデータを保存できませんでした。"
                          : refusal != 0 ? "データフォルダーに書き込めないため、\nデータを保存できませんでした。"
                                         : "通信エラー";
    DialogManager::StartDialogCommon(message, {}, "OK");
    // Holds the next try back until the player has closed the message.
    co_await WaitUntil(DialogManager::IsClose);
}
