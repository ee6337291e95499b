/*
 * Builds the scene registered as "01_MainMenu": the menu's root with a host object per page, an
 * animator that switches between the pages, and a header that slides in and out on an animator of
 * its own. The manager is created first, because the page animator's callbacks and the header's
 * tabs are bound to it. AddPageAnimator reads the pages back from the manager, so it runs after
 * the page fields are filled. The header hangs from the stage's root, not the menu's, so the fade
 * that closes the menu leaves it to its own closing slide.
 */
#include "scenes/menu/craft_page.h"
#include "scenes/theme/stage.h"
#include "scenes/theme/theme.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/mirrativ_link.h"

namespace {

using namespace theme;

/// The web view begins below it.
constexpr float kMenuHeaderHeight = 100;
constexpr Vec2 kTabSize{112, 72};

// The tabs go into m_ButtonList in the order craft, ranking, help, option, info, the same as the
// callbacks in AddPageAnimator.
void AddPageButtons(Ref<MainMenuHeader> header, const Builder& bar, Ref<MainMenuManager> menu) {
    const auto tabs = bar.Row(kGap / 2).Name("Tabs").Fill();
    const auto add = [&](Handler handler, const char* caption, const char* icon) {
        header->m_ButtonList.push_back(tabs.Tab(std::move(handler), caption, icon).Size(kTabSize));
    };
    add(BIND(menu, PushCraft), "クラフト", "blocks");
    add(BIND(menu, PushRanking), "きろく", "chart");
    add(BIND(menu, PushHelp), "ヘルプ", "question");
    add(BIND(menu, PushOption), "オプション", "craft_settings");
    add(BIND(menu, PushInfo), "お知らせ", "bell");
}

void AddLinkButtons(Ref<MainMenuHeader> header, const Builder& bar) {
    const auto links = bar.Row(kGap / 2, {kGap + 4, 0}).Name("Links").Fill();
    links->align = kRight;
    const Box streaming = links.Child("Button").Size(Vec2(kIconButtonSize));
    // The link must exist before the button, whose press is bound to it. Both sit on the one
    // object that the header keeps.
    const auto link = streaming.Add<velmor::brix::MirrativLink>();
    DressIconButton(streaming.Add<ui::Button>(), BIND(link, OnPress), "broadcast", "配信");
    header->m_MirrativButton = streaming.object();
    links.IconButton(BIND(header, PushOrbo), "orbit", "Orbo");
}

void BuildHeader(const Builder& canvas, Ref<MainMenuManager> menu) {
    const Box bar = canvas.Child("Header").Band(kTop, kMenuHeaderHeight);
    const auto header = bar.Add<MainMenuHeader>();
    bar.Add<ui::Image>(nullptr, kSurface.WithAlpha(0.85f));
    bar.Rule().Band(kBottom, 1);
    const auto logo = bar.Picture({144, 72}, Sprite::Load("title/logo.svg")).Name("Logo").Dock(kLeft, {kGap, 0});
    logo.Child("Dot", Vec2(12)).At(kMiddle, {16, 20}).Plate(kPink, {.a = 0}, 0, 6);
    AddPageButtons(header, bar, menu);
    AddLinkButtons(header, bar);

    const auto slide = [&](float from, float to) { return tween::Move(bar.object(), {0, from}, {0, to}); };
    const auto animator = bar.Add<Animator>();
    // Start and end are both 100, so the bar stays its full height out of place. No trigger leads
    // back to this state.
    animator->AddState({"Hidden", 0, {slide(kMenuHeaderHeight, kMenuHeaderHeight)}});
    animator->AddState({"Open", kFadeSeconds, {slide(kMenuHeaderHeight, 0)}});
    animator->AddState({"Close", kCloseSeconds, {slide(0, kMenuHeaderHeight).Eased(ease::In)}});
    animator->OnTrigger("Open", "Open");
    animator->OnTrigger("Close", "Close");
}

/// Each page has a state in which it fades in and the others are unseen.
void AddPageAnimator(Ref<MainMenuManager> menu) {
    const Ref<Object> root = menu->object();
    const auto animator = root->Add<Animator>();
    animator->AddState({"Opening", 0, {}, BIND(menu, Init).action});
    animator->AddState({"Close", kCloseSeconds, {tween::Fade(root, 1, 0)}});
    animator->OnTrigger(MainMenuManager::TRIGGER_CLOSE, "Close");

    // Matched to menu->Pages() by index, so the order must be the same and there must be an entry
    // for each page.
    const Handler arrivals[] = {BIND(menu, CraftAnimaEnd), BIND(menu, RankingAnimaEnd), BIND(menu, HelpAnimaEnd),
                                BIND(menu, OptionAnimaEnd), BIND(menu, InfoAnimaEnd)};
    const auto pages = menu->Pages();
    for (size_t shown = 0; shown < pages.size(); ++shown) {
        std::vector<Tween> fades;
        fades.reserve(pages.size());
        // Each state holds a fade for every page, so the page that was showing needs no closing
        // step of its own. With five pages and shown == 2 the fades end at 0, 0, 1, 0, 0.
        for (size_t i = 0; i < pages.size(); ++i)
            fades.push_back(tween::Fade(pages[i].host->object(), 0, i == shown ? 1 : 0));
        animator->AddState({pages[shown].state, kOpenSeconds, std::move(fades), arrivals[shown].action});
        animator->OnTrigger(pages[shown].trigger, pages[shown].state);
    }
}

void BuildMainMenu() {
    const Stage stage = SetUpStage();
    // The top margin equals the header's height, so the pages start just beneath the bar.
    const Box root = stage.root.Child("MainMenu").Fill({0, kMenuHeaderHeight, 0, 0});
    const auto menu = root.Add<MainMenuManager>();
    const auto host = [&](const char* name) { return root.Child(name).Fill(); };
    menu->m_Canvase = stage.canvas;
    menu->m_PageCraft = BuildCraftPage(host("m_PageCraft"));
    menu->m_PageRanking = host("m_PageRanking").Add<MenuPageRanking>();
    menu->m_PageHelp = host("m_PageHelp").Add<MenuPageHelp>();
    menu->m_PageOption = host("m_PageOption").Add<MenuPageOption>();
    menu->m_PageInfo = host("m_PageInfo").Add<MenuPageInfo>();
    AddPageAnimator(menu);
    BuildHeader(stage.root, menu);
}

const RegisterScene kMainMenu{"01_MainMenu", BuildMainMenu};

}  // namespace
