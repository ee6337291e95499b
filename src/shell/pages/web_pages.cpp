/*
 * Loads the address a tab stands for into the shared web view and marks that tab as selected.
 */
#include "shell/pages/web_pages.h"

#include "app/bridges/web_view_manager.h"
#include "app/sound_manager.h"
#include "app/widgets/tabs.h"
#include "platform/links.h"

using platform::Links;

void WebTabPage::View(std::string_view _setting) {
    WebViewManager::Init();
    WebViewManager::SetMargins(WebViewManager::GetMainMenuMargins());
    WebViewManager::SetURL(Links::Address(_setting));
    // Activated only after the margins and the address are set.
    WebViewManager::SetActive(true);
}

void WebTabPage::PushTab(size_t _index, void (*_view)()) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    ChangeButtonImage(_index);
    _view();
}

void WebTabPage::ChangeButtonImage(size_t _index) const { ShowSelectedTab(m_ButtonList, _index); }

// Opens the link outside the tabs, so the selected tab and its web page stay as they are.
void HelpPageManager::PushButtonWiki() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    Links::OpenSetting("links.wiki");
}
