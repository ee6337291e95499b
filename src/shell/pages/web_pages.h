/*
 * Ties the tabs of the help and info pages to the settings that hold their addresses. A button
 * calls PushTab with its tab's index and a static view function, which passes its setting to View.
 * The view functions are static so that the pages' hosts can call them without an instance.
 */
#pragma once

#include "engine/prelude.h"
#include "engine/ui/control.h"

/// A page of the main menu whose tabs each show a web page, named by a setting, in the web view.
class WebTabPage : public Component {
public:
    // In the order of the indices given to PushTab, with the first page's tab at 0.
    std::vector<Ref<ui::Button>> m_ButtonList;

    // Marks the first tab without loading anything; the web page needs a view function.
    void OnStart() override { ChangeButtonImage(0); }

protected:
    static void View(std::string_view _setting);
    void PushTab(size_t _index, void (*_view)());
    void ChangeButtonImage(size_t _index) const;
};

class HelpPageManager final : public WebTabPage {
public:
    static void ViewCraft() { View("pages.help_craft"); }
    static void ViewUpLoad() { View("pages.help_upload"); }

    void PushButtonCraft() { PushTab(0, ViewCraft); }
    void PushButtonUpLoad() { PushTab(1, ViewUpLoad); }
    void PushButtonWiki();
};

class InfoPageManager final : public WebTabPage {
public:
    static void ViewInformation() { View("pages.news"); }
    static void ViewReleaseNote() { View("pages.release_notes"); }
    static void ViewBrixWeb() { View("pages.brix"); }
    static void ViewOrboWeb() { View("pages.orbo"); }
    static void ViewVelmorGame() { View("pages.games"); }

    void PushButtonInformation() { PushTab(0, ViewInformation); }
    void PushButtonReleaseNote() { PushTab(1, ViewReleaseNote); }
    void PushButtonBrixWeb() { PushTab(2, ViewBrixWeb); }
    void PushButtonOrboWeb() { PushTab(3, ViewOrboWeb); }
    void PushButtonVelmorGames() { PushTab(4, ViewVelmorGame); }

    void OnStart() override {
        WebTabPage::OnStart();
        // Loads the page that belongs to the tab just marked.
        ViewInformation();
    }
};
