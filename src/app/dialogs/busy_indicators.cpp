/*
 * Prepares the waiting indicators and animates the download display, whose bar follows the
 * downloader each update while its caption runs as a separate task.
 */
#include "app/dialogs/busy_indicators.h"

#include "resman/resource_downloader.h"

void BusyIndicator::Init() {
    object()->SetLocalScale(Vec3(1));
    SetIsConnect(true);
}

// A negative count would turn into a huge string length, hence the clamp.
std::string UIDownloading::DownloadStringAnimation(int _periodNum) { return std::string(std::max(_periodNum, 0), '.'); }

void UIDownloading::ShowProgress(float progress) const {
    const float width = progress * kFullBar.x;
    m_ProgressText->text = fmt::format("{}%", std::lround(progress * 100));
    m_ProgressBar->area()->SetSize({width, kFullBar.y});
    // The pivot is in the middle, so half the width keeps the left end still: at 0.5 the width is
    // 320 and the centre 162, which leaves the left end at 2.
    m_ProgressBar->area()->SetAnchoredPosition({width * 0.5f + kBarInset, 0});
}

void UIDownloading::OnUpdate() {
    if (m_Downloder) ShowProgress(m_Downloder->Progress());
}

void UIDownloading::Init() {
    object()->SetLocalScale(Vec3(1));
    if (const Ref<Object> found = Object::Find("ResourceDownloader")) m_Downloder = found->Get<ResourceDownloader>();
    StartTask(AnimateCaption());
}

Task UIDownloading::AnimateCaption() {
    constexpr int kFramesPerDot = 30;
    for (int step = 1; m_IsDownloading; ++step) {
        // Steps 1 to 29 show no dot, 30 the first, 90 three, and 120 none again. ClosedProcess
        // ends the loop.
        m_DownloadingText->text = "Downloading" + DownloadStringAnimation(step / kFramesPerDot % 4);
        co_await NextFrame();
    }
}
