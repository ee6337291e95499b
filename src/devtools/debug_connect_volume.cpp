/*
 * Adds up traffic in static counters and writes them out as text. A setter replaces the last
 * volume, adds it to the total and raises its direction's flag; the view's update lowers both
 * flags and, if either was up, rewrites all five lines.
 */
#include "devtools/debug_connect_volume.h"

void DebugConnectVolume::SetLastUpLoadVolume(int64_t _volume) {
    *m_LastUploadVolume = _volume;
    *m_TotalUploadVolume += _volume;
    *IsUploadUpDate = true;
}

void DebugConnectVolume::SetLastDownLoadVolume(int64_t _volume) {
    *m_LastDownloadVolume = _volume;
    *m_TotalDownloadVolume += _volume;
    *IsDownloadUpDate = true;
}

void DebugConnectVolumeView::OnUpdate() {
    using Volume = DebugConnectVolume;
    // Both flags are lowered before the test. Exchanging them inside one || would skip the second
    // whenever the first was up, and cause a needless rewrite on the next update.
    const bool isUploadNew = std::exchange(*Volume::IsUploadUpDate, false);
    const bool isDownloadNew = std::exchange(*Volume::IsDownloadUpDate, false);
    if (!isUploadNew && !isDownloadNew) return;
    m_LastUpload->text = fmt::format("Last Upload : {}byte", *Volume::m_LastUploadVolume);
    m_TotalUpload->text = fmt::format("Total Upload : {}byte", *Volume::m_TotalUploadVolume);
    m_LastDownload->text = fmt::format("Last Download : {}byte", *Volume::m_LastDownloadVolume);
    m_TotalDownload->text = fmt::format("Total Download : {}byte", *Volume::m_TotalDownloadVolume);
    m_Total->text = fmt::format("Total : {}byte", *Volume::m_TotalUploadVolume + *Volume::m_TotalDownloadVolume);
}
