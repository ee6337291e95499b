#pragma once

#include <array>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "shell/menu/main_menu_header.h"
#include "shell/menu/menu_page_craft.h"

/// Switches the main menu's pages. The page being shown is the state of the animator beside it, which calls Init
/// after its first state and a page's AnimaEnd after that page's; input is locked in between. Without an instance
/// the static calls do nothing.
class MainMenuManager final : public Component {
public:
    enum class MENU_STATE { INIT, PAGE, SWIPE };

    static constexpr char TRIGGER_CLOSE[] = "Close", TRIGGER_CRAFT[] = "Craft", TRIGGER_RANKING[] = "Ranking",
                          TRIGGER_HELP[] = "Help", TRIGGER_OPTION[] = "Option", TRIGGER_INFO[] = "Info";
    static constexpr char ANIMA_STATE_CRAFT[] = "Base Layer.CraftList", ANIMA_STATE_RANKING[] = "Base Layer.Ranking",
                          ANIMA_STATE_HELP[] = "Base Layer.Help", ANIMA_STATE_OPTION[] = "Base Layer.Option",
                          ANIMA_STATE_INFO[] = "Base Layer.Info";

    struct Page {
        Ref<MenuPageBase> host;
        const char *trigger, *state;
    };

    Ref<ui::Canvas> m_Canvase;
    Ref<MenuPageCraft> m_PageCraft;
    Ref<MenuPageBase> m_PageRanking, m_PageOption;
    Ref<MenuPageHelp> m_PageHelp;
    Ref<MenuPageInfo> m_PageInfo;

    /// A slot has been chosen, or the menu is on its way to another scene.
    static bool IsMoveScene() { return m_Instance && m_Instance->m_IsMoveScene; }
    static void SetIsMoveScene(bool _isMove);
    static void CloseMenu();
    static int32_t GetNowPageIndex();
    /// As that page's button. False when the page is showing already.
    static bool ChangePage(int32_t _index);
    /// Between these two the craft page does not scroll.
    static void MoveStateSwipe();
    static void ReturnStatePage();
    static Ref<ui::Canvas> GetCanvase() { return m_Instance ? m_Instance->m_Canvase : nullptr; }

    /// In the order of the header's buttons.
    std::array<Page, 5> Pages() const;

    void Init();
    void PushCraft() { Push(Index::CRAFT); }
    void PushRanking() { Push(Index::RANKING); }
    void PushHelp() { Push(Index::HELP); }
    void PushOption() { Push(Index::OPTION); }
    void PushInfo() { Push(Index::INFO); }
    void CraftAnimaEnd() { Arrive(Index::CRAFT); }
    void RankingAnimaEnd() { Arrive(Index::RANKING); }
    void HelpAnimaEnd() { Arrive(Index::HELP); }
    void OptionAnimaEnd() { Arrive(Index::OPTION); }
    void InfoAnimaEnd() { Arrive(Index::INFO); }

    void OnCreate() override;
    void OnStart() override;

private:
    using Index = MainMenuHeader::PAGE_INDEX;

    Page PageAt(Index _index) const { return Pages().at(static_cast<size_t>(_index)); }
    void Push(Index _index);
    void Show(Index _index) const;
    void Arrive(Index _index);
    static Task ReactiveEventsystem();

    static inline Ref<MainMenuManager> m_Instance;
    MENU_STATE m_State = MENU_STATE::INIT;
    bool m_IsMoveScene = false;
    Ref<Animator> m_Animator;
};
