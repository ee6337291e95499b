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
    static inline Ref<PhysicsModeUIManager> m_Instance;
    bool m_IsCleardEnd = false;
};
