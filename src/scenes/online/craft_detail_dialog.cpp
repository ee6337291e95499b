/*
 * Builds the dialog that shows a craft's details and registers it under its prefab path.
 * BuildCraftDetail makes the frame, the dialog component and a scrolling list; AddInformation then
 * fills the list with figures, facts and difficulty votes. The value texts start empty and are
 * handed to the dialog's fields, through which the dialog can write them.
 */
#include "app/widgets/star_gauge.h"
#include "craft/resource_paths.h"
#include "online/dialogs/dialog_craft_detail_data.h"
#include "scenes/online/craft_pieces.h"

namespace {

using namespace theme;

// Vote bars run from one star up to this, so the bar for n stars is at index n - 1 of
// m_ReviewDifficultyVotes.
constexpr int kMostStars = 5;

/// A number below its caption, on a card.
Piece<ui::Text> AddFigure(const Builder& row, std::string caption) {
    const auto card = row.Card();
    card.Label(std::move(caption), {kSmallSize, kMuted, TextAlign::Center});
    return card.Label("", {26, kCyan, TextAlign::Center, true});
}

/// A row of stars and a bar that cannot be moved.
Ref<ui::Slider> AddVoteBar(const Builder& column, int stars) {
    constexpr float kThickness = 10;
    const auto row = column.Row(kGap / 2);
    row.Stars(20)->SetLevel(static_cast<float>(stars));
    const Box track = row.Child(fmt::format("Votes{}", stars), {0, kThickness});
    // Half the thickness as corner radius, here 5 of 10, gives the bar round ends.
    track.Plate(kSunken, {.a = 0}, 0, kThickness / 2);
    const Box fill = track.Child("Fill", {0, kThickness});
    fill.Plate(kYellow, {.a = 0}, 0, kThickness / 2);

    const auto bar = track.Add<ui::Slider>();
    bar->fill = fill.area();
    // The value is a share of the whole: 0.25 fills a quarter of the track. Raw vote counts have
    // to be divided before they are set.
    bar->SetRange(0, 1);
    bar->SetEnabled(false);
    return bar;
}

void AddInformation(Ref<DialogCraftDetailData> dialog, const Builder& page) {
    const auto figures = page.Row(kGap - 4);
    FIELD(dialog, m_InformationPlayCountText) = AddFigure(figures, "プレイ回数");
    FIELD(dialog, m_InformationClearRateText) = AddFigure(figures, "クリア率");
    FIELD(dialog, m_ReviewLikeCountText) = AddFigure(figures, "いいね");
    FIELD(dialog, m_InformationMylistCountText) = AddFigure(figures, "マイリスト");

    const auto cards = page.Row(kGap - 4);
    cards->align = Vec2(0);
    const auto facts = cards.Card().Flex(1.4f);
    FIELD(dialog, m_InformationIdText) = AddFact(facts, "番号");
    FIELD(dialog, m_InformationStatusText) = AddFact(facts, "状態", kPink);
    FIELD(dialog, m_InformationDateText) = AddFact(facts, "作成日時");
    FIELD(dialog, m_InformationCreatorText) = AddFact(facts, "クラフター");
    FIELD(dialog, m_InformationTagText) = AddFact(facts, "タグ");

    const auto votes = cards.Card();
    const auto heading = votes.Row().Height(46);
    heading.Label("難しさ", {kSmallSize, kMuted}).Width(60);
    FIELD(dialog, m_ReviewDifficultyVoteSumText) = heading.Label("", {kSmallSize, kWhite, TextAlign::Right});
    for (int stars = 1; stars <= kMostStars; ++stars)
        dialog->m_ReviewDifficultyVotes.push_back(AddVoteBar(votes, stars));

    FIELD(dialog, m_InformationCommentText) = AddFact(page.Card(), "コメント");
}

Ref<Object> BuildCraftDetail() {
    const Box root = Root("DialogCraftDetailData", {860, 0});
    const Box panel = DressDialog(root.Child("Frame"), {0, 1}).Fill({0, kGap});
    // The dialog must exist before pieces are assigned to its fields or the close button is bound
    // to Dismiss.
    const auto dialog = AddAnimated<DialogCraftDetailData>(root, root.object());
    FIELD(dialog, m_TitleText) = panel.Title("");
    const auto list = panel.ScrollList(kGap - 4);
    FIELD(dialog, m_Information) = list;
    dialog->m_InformationScrollbar = list->bar;
    // The pieces go into the list's content, not the list itself, so that they scroll.
    AddInformation(dialog, Box(list->content));
    panel.Buttons({{"PushClose", BIND(dialog, Dismiss).action}, "とじる"});
    return root.object();
}

const RegisterTemplate kCraftDetail{velmor::physics::craft::define::DialogPrefabPath::DIALOG_CRAFT_DETAIL_DATA,
                                    BuildCraftDetail};

}  // namespace
