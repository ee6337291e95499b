/*
 * Shares a text, either directly to LINE or through a task that posts a tweet. That task checks
 * the network, asks for access and polls for it, and then fetches a thumbnail if a craft was
 * given. The download leaves its result in a member, from which the task loads a texture and
 * encodes it as PNG.
 */
#include "online/connectors/share_sns_connector.h"

#include "app/bridges/sns_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "engine/render/texture.h"
#include "online/webapi/craft_endpoints.h"
#include "platform/plugins.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

// Counted in frames, so the wait lasts about a second at 60 frames per second and about two at 30.
constexpr int kAccessFrames = 60;
constexpr char kLanguage[] = "_j";

// Returns null when there is no small thumbnail to use, and the tweet then goes out as text alone.
std::shared_ptr<ThumbnailData> SmallThumbnailOf(int64_t craftID) {
    if (CraftStateManager::PlayMode() == PLAY_MODE::MENU) {
        // A craft shared from the statistics page need not be the one in the selected slot.
        const auto slot = *SceneVurizozData::SlotData;
        return slot && slot->CraftID == craftID ? slot->Thumbnail : nullptr;
    }
    const auto document = PhysicsPersonalManager::EditData();
    if (!document || document->ThumbnailSmall().is_null()) return nullptr;
    return std::make_shared<ThumbnailData>(document->ThumbnailSmall());
}

}  // namespace

void ShareSnsConnector::PostToLine(const std::string& msg) { SNSManager::PostLine(msg); }

void ShareSnsConnector::RemoveThumbnail() {
    m_Thumbnail = nullptr;
    m_Texture = nullptr;
}

Task ShareSnsConnector::Tweet(std::string msg, std::optional<int64_t> craftID) {
    if (craftID) co_await NextFrame();
    if (!platform::Plugins::Current().IsNetworkReachable()) {
        co_return DialogManager::StartDialogCommon(
            "現在圏外の状態であるため、通信が行えません。\n電波状況の良い場所に移動していただき、\n再度お試しください"
            "。",
            {}, "OK");
    }

    SNSManager::OAuthRequest();
    // Access is tested before the first wait, so a grant that is already there costs no frame.
    for (int waited = 0; !SNSManager::IsAccessTwitter(); co_await NextFrame())
        if (++waited == kAccessFrames) co_return;

    if (craftID) co_await GetThumbnailLarge(*craftID);
    // RemoveThumbnail has left the texture null, so it may be read only after LoadCaptureImage has
    // succeeded.
    if (craftID && m_Thumbnail && m_Thumbnail->LoadCaptureImage(m_Texture))
        SNSManager::PostTweet(msg, m_Texture->Read().EncodePng(), kLanguage);
    else
        SNSManager::PostTweet(msg, kLanguage);
}

Task ShareSnsConnector::GetThumbnailLarge(int64_t craftID) {
    BrixWebApiGetThumbnailLargeRequest request;
    request.CraftID = craftID;
    RemoveThumbnail();
    return CallWebApi<BrixWebApiGetThumbnailLarge>(request, kIndicator, [this, craftID](const auto& answer) {
        // An answer that is OK but carries no bytes counts as no picture, so it too falls back to
        // the small thumbnail.
        const bool hasPicture = answer.GetLastErrorCode() == ErrorCode::OK && !answer.Thumbnail->BinaryData().empty();
        m_Thumbnail = hasPicture ? answer.Thumbnail : SmallThumbnailOf(craftID);
        DialogManager::RestartHoldDialog();
    });
}
