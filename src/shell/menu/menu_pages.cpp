/*
 * Shows and hides the content of the main menu's pages. The base class only switches an existing
 * object on and off, whereas the pages here build their content from a template through
 * SetViewContent and destroy it when hidden. Whatever needs the content or the web view to wind
 * down therefore happens before that call.
 */
#include "shell/menu/menu_pages.h"

#include "app/bridges/web_view_manager.h"
#include "craft/resource_paths.h"
#include "online/statistics/ranking_manager.h"
#include "shell/pages/option_page_manager.h"
#include "shell/pages/web_pages.h"

using velmor::physics::craft::define::MenuPrefabPath;

void MenuPageBase::SetViewPage(bool _flag) {
    if (m_PageParant) m_PageParant->SetActive(_flag);
}

void MenuPageBase::SetViewContent(bool _flag, std::string_view _template) {
    // The exchange empties the reference, so the next showing builds the content anew.
    if (!_flag) return Destroy(std::exchange(m_PageParant, {}));
    // Content that is already there is used again when the page is shown twice in a row.
    if (!m_PageParant) m_PageParant = Instantiate(_template, object());
    if (!m_PageParant) return;
    m_PageParant->Get<ui::Area>()->Fill();
    m_PageParant->SetActive(true);
}

void MenuPageRanking::SetViewPage(bool _flag) {
    SetViewContent(_flag, MenuPrefabPath::RANKING_PAGE_OBJECT);
    if (_flag) RankingManager::ChangeStateUserRanking();
}

void MenuPageHelp::StartWebView() { HelpPageManager::ViewCraft(); }

void MenuPageHelp::SetViewPage(bool _flag) {
    if (!_flag) {
        WebViewManager::SetActive(false);
        WebViewManager::ChangeCallback({});
        WebViewManager::RemoveWebView();
    }
    SetViewContent(_flag, MenuPrefabPath::HELP_PAGE_OBJECT);
}

void MenuPageOption::SetViewPage(bool _flag) {
    // The sliders' page is about to be destroyed, so this is the moment to store its volumes.
    if (!_flag && m_OptionPageManager) m_OptionPageManager->SaveVolume();
    SetViewContent(_flag, MenuPrefabPath::OPTION_PAGE_OBJECT);
    // Fetched anew each time, and null once the content is gone, so that no reference to the old
    // content remains.
    m_OptionPageManager = m_PageParant ? m_PageParant->Get<OptionPageManager>() : nullptr;
    if (m_OptionPageManager) m_OptionPageManager->GetVolumeSlider();
}

void MenuPageInfo::StartWebView() { InfoPageManager::ViewInformation(); }

void MenuPageInfo::SetViewPage(bool _flag) {
    if (!_flag) WebViewManager::SetActive(false);
    SetViewContent(_flag, MenuPrefabPath::INFO_PAGE_OBJECT);
}
