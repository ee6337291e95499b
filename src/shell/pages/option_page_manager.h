#pragma once

#include "engine/prelude.h"
#include "engine/ui/slider.h"

/// The main menu's option page: volumes, feedback, downloading the content again, the hand-off, and links.
class OptionPageManager final : public Component {
public:
    Ref<ui::Slider> m_BGMVolume, m_SEVolume;

    /// For the page's host, when it shows the page and when it hides it.
    void GetVolumeSlider();
    void SaveVolume() const;

    void ChangeBGMVolume();
    void ChangeSEVolume();
    void PushFeedback();
    void PushReDownload();
    void PushCangeDevice();
    void PushFollow() { OpenLink("links.follow"); }
    void PushLegal() { OpenLink("links.terms"); }
    void PushPrivacyPolicy() { OpenLink("links.privacy"); }

    /// These lead nowhere, so the page has no buttons for them.
    void PushOffcial();
    void PushVelmor() { PushOffcial(); }
    void PushCredits() {}

private:
    static void OpenLink(std::string_view _setting);

    bool m_IsChnageVolume = false;
};
