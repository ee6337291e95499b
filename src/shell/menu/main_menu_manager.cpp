/*
 * Switches between the five pages of the main menu. A change starts in Push, which blocks input
 * and shows the new page beside the old one while the animator moves; Arrive then hides the other
 * pages and gives input back. The static functions act on the current menu through m_Instance and
 * do nothing without one. Pages ties each page's host to its trigger and animator state, and the
 * rest of the code goes by that table.
 */
#include "shell/menu/main_menu_manager.h"

#include "app/bridges/interstitial_ad.h"
#include "app/bridges/web_view_manager.h"
#include "app/event_system_monitor.h"
#include "app/fade_manager.h"
#include "app/sound_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "online/webapi/preference.h"

using namespace velmor::physics::craft;

void MainMenuManager::OnCreate() {
    m_Instance = this;
    m_Animator = object()->Get<Animator>();
}

void MainMenuManager::OnStart() {
    SoundManager::PlayBGM(SoundManager::kMenuBGM);
    FadeManager::StartFadeIn();
}

// The order must match Index, since GetNowPageIndex returns a position in this table and
// ChangePage casts such numbers to an Index.
std::array<MainMenuManager::Page, 5> MainMenuManager::Pages() const {
    return {{{m_PageCraft, TRIGGER_CRAFT, ANIMA_STATE_CRAFT},
             {m_PageRanking, TRIGGER_RANKING, ANIMA_STATE_RANKING},
             {m_PageHelp, TRIGGER_HELP, ANIMA_STATE_HELP},
             {m_PageOption, TRIGGER_OPTION, ANIMA_STATE_OPTION},
             {m_PageInfo, TRIGGER_INFO, ANIMA_STATE_INFO}}};
}

void MainMenuManager::Init() {
    // Only the first call has an effect, as the state leaves INIT below and is not set back to it
    // here.
    if (m_State != MENU_STATE::INIT) return;
    const bool isOption = *SceneVurizozData::NextMenuPage == define::MENU_PAGE::OPTION;
    if (isOption) m_PageCraft->SetViewPage(false);
    Show(isOption ? Index::OPTION : Index::CRAFT);
    m_State = MENU_STATE::PAGE;
    m_IsMoveScene = false;
    if (webapi::BrixWebApiPreference::ReviewModeFlag() == 1) ad::InterstitialAdManager::Instance().Show();
}

void MainMenuManager::Push(Index _index) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Pressing the button of the page in view makes the sound and nothing more. Leaving before
    // input is turned off matters, since no move would follow to turn it on again.
    if (m_Animator->IsIn(PageAt(_index).state)) return;
    EventSystemMonitor::SetActive(false);
    WebViewManager::RemoveWebView();
    Show(_index);
}

// Leaves the other pages visible, so that the old one can still be seen while it moves out.
void MainMenuManager::Show(Index _index) const {
    PageAt(_index).host->SetViewPage(true);
    m_Animator->SetTrigger(PageAt(_index).trigger);
    MainMenuHeader::SelectPage(_index);
}

void MainMenuManager::Arrive(Index _index) {
    for (const Page& page : Pages())
        if (page.host != PageAt(_index).host) page.host->SetViewPage(false);
    if (_index == Index::HELP) MenuPageHelp::StartWebView();
    if (_index == Index::INFO) MenuPageInfo::StartWebView();
    // The two pages with a web view get input back half a second later than the others.
    if (_index == Index::HELP || _index == Index::INFO)
        StartTask(ReactiveEventsystem());
    else
        EventSystemMonitor::SetActive(true);
}

Task MainMenuManager::ReactiveEventsystem() {
    co_await Seconds(0.5);
    EventSystemMonitor::SetActive(true);
}

void MainMenuManager::SetIsMoveScene(bool _isMove) {
    if (m_Instance) m_Instance->m_IsMoveScene = _isMove;
}

void MainMenuManager::CloseMenu() {
    if (m_Instance) m_Instance->m_Animator->SetTrigger(TRIGGER_CLOSE);
}

// Also gives 0, the same as for CRAFT, when there is no menu or when the animator is in none of
// the page states.
int32_t MainMenuManager::GetNowPageIndex() {
    if (!m_Instance) return 0;
    const auto pages = m_Instance->Pages();
    for (int32_t index = 0; index < std::ssize(pages); ++index)
        if (m_Instance->m_Animator->IsIn(pages[index].state)) return index;
    return 0;
}

// Tells whether the index differs from the current page, not whether a move began: 7 returns true,
// though the range check keeps it from being pushed. Asking for INFO while it is in view brings
// its web view back and returns false.
bool MainMenuManager::ChangePage(int32_t _index) {
    if (!m_Instance) return false;
    const auto page = static_cast<Index>(_index);
    if (_index != GetNowPageIndex()) {
        if (page >= Index::CRAFT && page <= Index::INFO) m_Instance->Push(page);
        return true;
    }
    if (page == Index::INFO) {
        WebViewManager::Init();
        WebViewManager::SetMargins(WebViewManager::GetMainMenuMargins());
        WebViewManager::SetActive(true);
    }
    return false;
}

void MainMenuManager::MoveStateSwipe() {
    if (!m_Instance) return;
    // Scrolling is held only on the craft page, so that a swipe does not scroll it too.
    if (m_Instance->m_Animator->IsIn(ANIMA_STATE_CRAFT)) m_Instance->m_PageCraft->SetScrollActive(false);
    m_Instance->m_State = MENU_STATE::SWIPE;
}

void MainMenuManager::ReturnStatePage() {
    if (!m_Instance) return;
    // Turned on without asking which page is in view, as the swipe may have ended on another one.
    m_Instance->m_PageCraft->SetScrollActive(true);
    m_Instance->m_State = MENU_STATE::PAGE;
}
