#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "online/dialogs/craft_dialog.h"
#include "online/records/craft_detail_data.h"

/// The details of a public craft, with its plays and ratings. It is as high as the screen.
class DialogCraftDetailData final : public CraftDialog {
public:
    Ref<ui::Text> m_TitleText;
    Ref<Object> m_Information;
    Ref<ui::Text> m_InformationCommentText, m_InformationIdText, m_InformationStatusText, m_InformationDateText,
        m_InformationCreatorText, m_InformationTagText, m_InformationMylistCountText, m_InformationPlayCountText,
        m_InformationClearRateText;
    Ref<ui::ScrollBar> m_InformationScrollbar;
    Ref<ui::Text> m_ReviewLikeCountText, m_ReviewDifficultyVoteSumText;
    /// The shares of the votes for one star, two stars, and so on.
    std::vector<Ref<ui::Slider>> m_ReviewDifficultyVotes;

    void SetCraftDetailData(CraftDetailData _detailData);

private:
    void Init() override { area()->SetHeight(area()->Parent()->Size().y); }
    void OpenedProcess() override;
    void ShowVotes() const;

    CraftDetailData m_CraftDataInfo;
};
