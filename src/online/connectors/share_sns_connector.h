#pragma once

#include "craft/records/thumbnail_data.h"
#include "online/connectors/scene_connector.h"

/// Posts a shared text. A tweet needs the network, and is dropped in silence unless access is granted within a second.
class ShareSnsConnector final : public SceneConnector<ShareSnsConnector> {
public:
    static constexpr char kName[] = "ShareSnsConnector";

    void InitSNS() { m_isInit = false; }
    void PostToTwitter(std::string msg) { StartTask(Tweet(std::move(msg), std::nullopt)); }
    /// With the craft's large thumbnail, failing that its small one, and failing that without a picture.
    void PostToTwitterWithPicture(std::string msg, int64_t craftID) { StartTask(Tweet(std::move(msg), craftID)); }
    void PostToLine(const std::string& msg);
    void RemoveThumbnail();

private:
    Task Tweet(std::string msg, std::optional<int64_t> craftID);
    Task GetThumbnailLarge(int64_t craftID);

    bool m_isInit = true;
    std::shared_ptr<velmor::physics::craft::ThumbnailData> m_Thumbnail;
    std::shared_ptr<Texture> m_Texture;
};
