// The main menu's pages beside the craft page. Each fills its host, which is all that lies below the header.

#include "app/sound_manager.h"
#include "app/widgets/star_gauge.h"
#include "craft/resource_paths.h"
#include "online/statistics/ranking_manager.h"
#include "scenes/theme/theme.h"
#include "shell/pages/option_page_manager.h"
#include "shell/pages/web_pages.h"

using namespace theme;
using velmor::physics::craft::define::MenuPrefabPath;

namespace {

/// Where the web view begins, as a share of the width.
constexpr float kTabShare = 280.f / 960;

/// Stretches a box over a part of its parent's width.
Box Span(Box box, float from, float to, ui::Margins margins) {
    // Fill sets the margins, then the anchors narrow the box to its share of the width, so the
    // margins count from the edges of that share. With from = 280 / 960 and to = 1 the box covers
    // the right 680 of 960 units, less its margins.
    box.Fill(margins).area()->SetAnchors({from, 0}, {to, 1});
    return box;
}

// Makes the column on the left that the help, info and ranking pages have in common. It ends at
// kTabShare, where the views of the ranking page begin.
Box TabColumn(Box page) {
    const Box column = Span(page.Child("Tabs"), 0, kTabShare, {kPadding, kGap, kPadding, kPadding});
    // The column keeps the full height of its share instead of shrinking to its tabs. The spacer
    // on the help page needs that free height to push the last button down.
    column.MakeColumn(kGap - 4)->fitsHeight = false;
    return column;
}

Ref<Object> BuildHelp() {
    const Box root = Root("HelpPage").Fill();
    const auto page = root.Add<HelpPageManager>();
    const Box tabs = TabColumn(root);
    // The list holds the tabs in the order shown. The wiki button further down is an ordinary
    // button and stays out of it, so it takes no part in the selection of a tab.
    page->m_ButtonList = {tabs.Tab(BIND(page, PushButtonCraft), "つくりかた"),
                          tabs.Tab(BIND(page, PushButtonUpLoad), "公開のしかた")};
    tabs.Spacer();
    tabs.Button(BIND(page, PushButtonWiki), "Wikiを開く");
    return root.object();
}

Ref<Object> BuildInfo() {
    const Box root = Root("InfoPage").Fill();
    const auto page = root.Add<InfoPageManager>();
    const Box tabs = TabColumn(root);
    page->m_ButtonList = {
        tabs.Tab(BIND(page, PushButtonInformation), "お知らせ"),
        tabs.Tab(BIND(page, PushButtonReleaseNote), "リリースノート"), tabs.Tab(BIND(page, PushButtonBrixWeb), "Brix"),
        tabs.Tab(BIND(page, PushButtonOrboWeb), "Orbo"), tabs.Tab(BIND(page, PushButtonVelmorGames), "ゲーム一覧")};
    return root.object();
}

Ref<Object> BuildOption() {
    const Box root = Root("OptionPage").Fill();
    const auto page = root.Add<OptionPageManager>();
    const auto column = root.Column().Width(820).At(kMiddle);

    const auto sound = column.Card();
    sound.Heading("音量");
    FIELD(page, m_BGMVolume) = sound.CaptionRow("音楽").Slider(BIND(page, ChangeBGMVolume), {});
    FIELD(page, m_SEVolume) = sound.CaptionRow("効果音").Slider(BIND(page, ChangeSEVolume), {});
    // Sits on the slider's own object, beside the slider, so it can find the control it belongs
    // to. The music slider has no counterpart.
    page->m_SEVolume->object()->Add<SeVolumeCheck>();

    // Adds a card with a heading and one row of buttons of equal share. The choices are read
    // during the call, so the temporary lists below may end with it.
    const auto addGroup = [&](const char* heading, std::initializer_list<Choice> choices) {
        const auto card = column.Card();
        card.Heading(heading);
        const auto row = card.Row();
        for (const Choice& choice : choices) row.Button(choice.handler, choice.caption).Flex();
    };
    addGroup("データ",
             {{BIND(page, PushCangeDevice), "データの引き継ぎ"}, {BIND(page, PushReDownload), "再ダウンロード"}});
    addGroup("サポート", {{BIND(page, PushFeedback), "お問い合わせ"},
                          {BIND(page, PushFollow), "フォロー"},
                          {BIND(page, PushLegal), "利用規約"},
                          {BIND(page, PushPrivacyPolicy), "プライバシー"}});
    return root.object();
}

// Fills the given view and returns its component. Two components answer the buttons here: a change
// of name goes to the page, sharing to the profile itself.
Ref<RankingUserData> BuildProfile(Box view, Ref<RankingManager> page) {
    const auto profile = view.Add<RankingUserData>();
    // With a fixed height, the list at the end can flex into what the header card leaves over, and
    // scroll there.
    view.MakeColumn()->fitsHeight = false;

    const auto header = view.Card().Row();
    const auto who = header.Column(0);
    FIELD(profile, m_NameText) = who.Label("", {kTitleSize, kWhite, TextAlign::Left, true}).Height(40);
    const auto id = who.Row(8).Height(26);
    id.Label("ID", {kSmallSize, kMuted}).Width(24);
    FIELD(profile, m_UserIDText) = id.Label("", {kSmallSize, kMuted});
    header.Button(BIND(page, PushChangeName), "名前を変更").Width(160);
    header.Button(BIND(profile, OnPressShare), "シェア").Width(120);

    FIELD(profile, m_DataListView) = view.ScrollList(4).Flex();
    return profile;
}

Ref<Object> BuildStatistics() {
    const Box root = Root("RankingPage").Fill();
    const auto page = root.Add<RankingManager>();
    const Box tabs = TabColumn(root);
    page->m_ButtonList = {tabs.Tab(BIND(page, PushUserData), "プロフィール"),
                          tabs.Tab(BIND(page, PushCraftRanking), "公開クラフト")};
    tabs.Note("クリアして公開すると、\n「公開クラフト」に\n並びます。");

    // Both views cover the same area to the right of the tabs and start hidden, so neither shows
    // before the page has chosen one.
    const auto addView = [&](const char* name) {
        return Span(root.Child(name), kTabShare, 1, {0, kGap, kPadding, kGap}).Hide();
    };
    // The component and the view's box share one object, so showing or hiding the view through
    // m_UserData takes its contents along. The crafts view below is set up the same way.
    page->m_UserData = BuildProfile(addView("m_UserData"), page);
    const Box crafts = addView("m_CraftData");
    page->m_CraftData = crafts.Add<RankingCraftData>();
    // The list belongs to the component of the view, not to the page, hence the field of
    // page->m_CraftData. It fills the view, as there is no header above it.
    FIELD(page->m_CraftData, m_DataListView) = crafts.ScrollList().Fill();
    return root.object();
}

Ref<Object> BuildCraftRow() {
    const Box root = Root("CraftDataItem", {600, 152});
    const auto item = root.Add<CraftDataItem>();
    root.Plate(kRaised);
    root.MakeRow(kGap, 12)->fitsHeight = false;

    // The row's 152 less 12 above and below leaves 128, the height of the picture. The sunken
    // colour serves as a backdrop while there is no thumbnail.
    const auto picture = root.Picture({162, 128});
    picture->color = kSunken;
    FIELD(item, m_Thumbnail) = picture;
    // A child of the picture, so it lies over the thumbnail's place and moves with it.
    FIELD(item, m_Connecting) = picture.Spinner();

    // The four lines need 32 + 3 * 28 = 116, and with three gaps of 2 they take 122, which fits in
    // the 128 available. A taller line has little room to grow.
    const auto facts = root.Column(2);
    FIELD(item, m_Title) = facts.Label("", {kBodySize, kWhite, TextAlign::Left, true}).Height(32);
    const auto rating = facts.Row(8).Height(28);
    FIELD(item, m_Date) = rating.Label("", {kSmallSize, kMuted});
    FIELD(item, m_Star) = rating.Stars(20);
    // Adds a caption of fixed width and returns the label for the number after it, which the
    // caller stores. The row is passed in so that two counts can stand on one line, as likes and
    // mylists do.
    const auto addCount = [](Piece<ui::Stack> row, const char* caption, float width) {
        row.Label(caption, {kSmallSize, kMuted}).Width(width);
        return row.Label("", {kSmallSize});
    };
    FIELD(item, m_PlayCount) = addCount(facts.Row(8).Height(28), "プレイ（クリア率）", 156);
    const auto liked = facts.Row(8).Height(28);
    FIELD(item, m_ThumsupCount) = addCount(liked, "いいね", 54);
    FIELD(item, m_MylistCount) = addCount(liked, "マイリスト", 88);

    const auto buttons = root.Column(10).Width(100);
    buttons.Button(BIND(item, OnPressDetail), "詳細");
    buttons.Button(BIND(item, OnPressShare), "シェア");
    return root.object();
}

const RegisterTemplate kHelp{MenuPrefabPath::HELP_PAGE_OBJECT, BuildHelp};
const RegisterTemplate kInfo{MenuPrefabPath::INFO_PAGE_OBJECT, BuildInfo};
const RegisterTemplate kOption{MenuPrefabPath::OPTION_PAGE_OBJECT, BuildOption};
const RegisterTemplate kStatistics{MenuPrefabPath::RANKING_PAGE_OBJECT, BuildStatistics};
const RegisterTemplate kCraftRow{MenuPrefabPath::RANKING_CRAFT_DATA_ITEM, BuildCraftRow};

}  // namespace
