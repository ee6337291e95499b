#pragma once

#include "engine/prelude.h"
#include "engine/ui/area.h"

/// Runs the scene "03_Physics": downloads the chosen slot's craft and lets the player solve it. A first clear is stored
/// on the server with new thumbnails. Every way out leads to the main menu.
class PhysicsPlayManager final : public Component {
public:
    Ref<ui::Area> m_Canvas, m_ButtomRetryRT, m_ButtomExitRT;

    void PushRetry();
    void PushExit();

    Task DownloadOwnCraftData(int32_t _slotNo);
    Task UploadCraftData();

    void OnStart() override;

private:
    void Begin();
    void AfterCleared();
    Task StoreClear();
};
