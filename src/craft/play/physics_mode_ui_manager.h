#pragma once

#include "app/widgets/mode_screen.h"

/// The editor's screen during a test play: retry, and back to the editor.
class PhysicsModeUIManager final : public ModeScreen {
public:
    /// A test play was cleared, and the editor has not yet offered to upload the craft.
    static bool IsClearEnd() { return m_Instance && m_Instance->m_IsCleardEnd; }
    static void ResetClearEndFlag();

    void SetActive(bool _isActive) override;
    void PushButtonCraftMode();
    void PushButtonRetry();

    void OnCreate() override { m_Instance = this; }

private:
    /// Stops a banner that is showing before its end leads back to the editor; the clear stands, and the editor offers
    /// the upload when it is next shown.
    void KeepClearOfBanner();

    static inline Ref<PhysicsModeUIManager> m_Instance;
    bool m_IsCleardEnd = false;
};
