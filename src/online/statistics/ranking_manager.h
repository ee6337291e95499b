#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/text_field.h"
#include "online/statistics/ranking_views.h"

/// The main menu's statistics page, with a tab for the player's profile and one for their public crafts. It is made
/// anew for each visit, and fetches each tab's data when that is first shown.
class RankingManager final : public Component {
public:
    enum class RANKING_STATE { CONNECTTING, USER, CRAFT };

    Ref<RankingUserData> m_UserData;
    Ref<RankingCraftData> m_CraftData;
    std::vector<Ref<ui::Button>> m_ButtonList;

    static void ChangeStateUserRanking();
    static void ChangeStateCraftRanking();
    static void ChangeStateConnecting();
    static void StartUserNameUpDate(std::string _userName);
    /// As the profile shows it.
    static std::string GetUserName() { return m_Instance ? m_Instance->m_UserData->GetUserName() : ""; }

    void PushUserData();
    void PushCraftRanking();
    void PushChangeName();

    void OnCreate() override { m_Instance = this; }
    void OnStart() override;

private:
    Task FetchProfile();
    Task FetchCrafts();
    Task UpDateUserName(std::string _userName);
    void ShowListFailure();

    static inline Ref<RankingManager> m_Instance;
    RANKING_STATE m_State = RANKING_STATE::CONNECTTING;
};

/// Asks for the player's new name.
class DialogUpDateUserName final : public DialogBase {
public:
    Ref<ui::TextField> m_EditName;
    Ref<ui::Button> m_ButtonChange;
    Ref<ui::Text> m_ButtonChangeText;

    void EndEditUserName();
    void PushButtonChange();
    void PushButtonClose();

private:
    void Init() override;

    bool m_isGotoMain = false;
};
