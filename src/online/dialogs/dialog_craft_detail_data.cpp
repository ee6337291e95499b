#include "online/dialogs/dialog_craft_detail_data.h"

#include <numeric>

#include "online/display_text.h"
#include "online/records/category_tags.h"

void DialogCraftDetailData::SetCraftDetailData(CraftDetailData _detailData) {
    const CraftDetailData& craft = m_CraftDataInfo = std::move(_detailData);
    const std::optional<DateTime> created = DateTimeExtention::Parse(craft.CreatedAt);
    m_TitleText->text = "【" + craft.GetReleaseStateCurrent() + "】" + craft.Title;
    m_InformationCommentText->text = craft.Description;
    m_InformationIdText->text = fmt::format("No. {}", craft.CraftID);
    m_InformationStatusText->text = craft.GetReleaseStateCurrent();
    m_InformationDateText->text = created ? DateTimeExtention::Format(*created, "%Y/%m/%d %H:%M:%S") : "";
    m_InformationCreatorText->text = craft.CraftUserName;
    m_InformationTagText->text = CategoryTagManager::GetTagName(craft.CategoryTagID) + "シリーズ";
    m_InformationMylistCountText->text = GroupedText(craft.MylistCount);
    m_InformationPlayCountText->text = GroupedText(craft.PlayedCount);
    m_InformationClearRateText->text = GroupedText(craft.GetClearRate(), 2) + "%";
    m_ReviewLikeCountText->text = GroupedText(craft.ThumbsupCount) + " 件";
    ShowVotes();
}

void DialogCraftDetailData::ShowVotes() const {
    const std::vector<int32_t>& votes = m_CraftDataInfo.StarCountList;
    const double sum = std::accumulate(votes.begin(), votes.end(), 0.0);
    m_ReviewDifficultyVoteSumText->text = "評価件数 " + GroupedText(sum) + " 件";
    for (size_t i = 0; i < m_ReviewDifficultyVotes.size(); ++i)
        m_ReviewDifficultyVotes[i]->SetValue(i < votes.size() && sum != 0 ? static_cast<float>(votes[i] / sum) : 0);
}

void DialogCraftDetailData::OpenedProcess() {
    m_Information->SetActive(true);
    m_InformationScrollbar->view->SetPosition(1);
}
