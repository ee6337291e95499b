#pragma once

#include "editor/panels/editor_panel.h"
#include "engine/ui/dropdown.h"

/// The settings' panel for the craft's music. It fills itself, and plays each track that is chosen as a preview.
class SettingAudio final : public Component, public EditorPanel {
public:
    /// Names the track that was current at the opening.
    Ref<ui::Text> defaultLabel;
    Ref<ui::Dropdown> dropDown;
    /// Shown while a preview loads.
    Ref<Object> indicator;

    static Ref<SettingAudio> Instance() { return instance; }
    /// Goes back to the track of the opening.
    static void OnClose();
    /// Lets a preview play on, as the craft's track.
    static void KeepPreview();
    /// Tells whether the craft has another track now.
    static bool UpdatePartsParam();
    void ChangeBGMValue();

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    Task PlayBGMImpl();

    static inline Ref<SettingAudio> instance;
    std::string initialUuid, currentUuid;
};
