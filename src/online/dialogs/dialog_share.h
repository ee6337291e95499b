#pragma once

#include "online/dialogs/craft_dialog.h"

enum class SHARE_TYPE { CRAFT_DATA, USER_INFO };

/// Shares a public craft or the player's profile. It stays, or comes back, until it is closed by its own button.
class DialogShare final : public CraftDialog {
public:
    Ref<ui::Text> m_Message;

    void SetShareCraftData(int64_t craftId, const std::string& title, const std::string& userName);
    void SetShareUserData(const std::string& userName, int32_t uploadCount, int32_t thumbsupCount);

    void PushTwitter();
    void PushLine();
    void PushClose();

private:
    static constexpr char m_HashTag[] = "#brix";

    void Init() override;
    /// What every shared text ends with.
    std::string Footer() const;

    SHARE_TYPE m_ShareType = SHARE_TYPE::CRAFT_DATA;
    std::string m_PlayUrl, m_CraftUrl, m_ShareText;
    int64_t m_CraftID = 0;
};
