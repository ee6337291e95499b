#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

/// Counters of network traffic, in bytes. Nothing feeds them.
class DebugConnectVolume {
public:
    static inline Global<int64_t> m_TotalUploadVolume, m_TotalDownloadVolume, m_LastUploadVolume, m_LastDownloadVolume;
    /// The view has something new to show.
    static inline Global<bool> IsUploadUpDate{true}, IsDownloadUpDate{true};

    static void SetLastUpLoadVolume(int64_t _volume);
    static void SetLastDownLoadVolume(int64_t _volume);
};

/// Would show the counters; while nothing feeds them, it removes its object when it starts.
class DebugConnectVolumeView final : public Component {
public:
    Ref<ui::Text> m_LastUpload, m_LastDownload, m_TotalUpload, m_TotalDownload, m_Total;

    void OnStart() override { Destroy(object()); }
    void OnUpdate() override;
};
