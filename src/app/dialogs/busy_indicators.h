#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/graphic.h"

class ResourceDownloader;

/// An indicator that stands in for a moment: when it closes, a held dialog stays held.
class BusyIndicator : public DialogBase {
protected:
    void Init() override;
};

/// Shown while a server call runs.
class UIConnecting : public BusyIndicator {};

/// Shown while models and master data load.
class UILoading : public BusyIndicator {};

/// Shows the progress of the start-up download, until another dialog is requested or the scene ends.
class UIDownloading : public DialogBase {
public:
    static constexpr Vec2 kFullBar{640, 20};
    /// From the left end of its frame.
    static constexpr float kBarInset = 2;

    Ref<ui::Text> m_DownloadingText, m_ProgressText;
    /// Pivoted at its middle and anchored at the left end of its frame.
    Ref<ui::Image> m_ProgressBar;

    static std::string DownloadStringAnimation(int _periodNum);
    /// From 0 to 1.
    void ShowProgress(float progress) const;

    void OnUpdate() override;

protected:
    void Init() override;
    void ClosedProcess() override { m_IsDownloading = false; }

private:
    Task AnimateCaption();

    Ref<ResourceDownloader> m_Downloder;
    bool m_IsDownloading = true;
};
