#include "online/dialogs/dialog_share.h"

#include "online/connectors/craft_data_connect_loader.h"
#include "online/connectors/share_sns_connector.h"
#include "platform/links.h"

void DialogShare::Init() {
    m_PlayUrl = platform::Links::Address("share.play_link");
    m_CraftUrl = platform::Links::Address("share.craft_link");
    SetIsClosedHold(true);
    ShareSnsConnector::Instance()->InitSNS();
}

std::string DialogShare::Footer() const {
    return fmt::format("\nあそぶ？\n{}\nつくる？\n{}\n{}", m_PlayUrl, m_CraftUrl, m_HashTag);
}

void DialogShare::SetShareCraftData(int64_t craftId, const std::string& /*title*/, const std::string& userName) {
    m_ShareType = SHARE_TYPE::CRAFT_DATA;
    m_CraftID = craftId;
    m_Message->text = "Share this Orbo to your friends?";
    m_ShareText = fmt::format("\"I uploaded it !!\"\nby {}\n{}", userName, Footer());
}

void DialogShare::SetShareUserData(const std::string& userName, int32_t uploadCount, int32_t thumbsupCount) {
    m_ShareType = SHARE_TYPE::USER_INFO;
    m_Message->text = "Share the Orbo crafter to your friends?";
    m_ShareText = fmt::format("\"You also try !!\"\nクラフター：{}\nアップロード：{}\nいいね；{}\n{}", userName,
                              uploadCount, thumbsupCount, Footer());
}

void DialogShare::PushTwitter() {
    Click();
    SetIsClosedHold(true);
    if (m_ShareType == SHARE_TYPE::USER_INFO) return ShareSnsConnector::Instance()->PostToTwitter(m_ShareText);
    const int64_t craftID = IsInMenu() ? m_CraftID : CraftDataConnectLoader::LastUploadCraftID();
    ShareSnsConnector::Instance()->PostToTwitterWithPicture(m_ShareText, craftID);
}

void DialogShare::PushLine() {
    Click();
    ShareSnsConnector::Instance()->PostToLine(m_ShareText);
}

void DialogShare::PushClose() {
    SetIsClosedHold(false);
    Dismiss();
}
