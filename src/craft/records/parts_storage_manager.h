#pragma once

#include "craft/records/deploy_parts.h"
#include "craft/records/thumbnail_data.h"

namespace velmor::physics::craft {

/// The craft document: a whole craft as data, as the editor saves it and the server keeps it. Goal, walls, thumbnails
/// and music are JSON objects that only their owners look into; null stands for an absent one.
class PartsStorageManager : public JsonRecord<PartsStorageManager> {
public:
    static constexpr int32_t NOW_SAVE_VERSION = 1;
    /// A document with more parts, members included, is not read. No upload has room for as many.
    static constexpr size_t kMaxStoredParts = 20'000;

    static constexpr char KEY_DATA_VERSION[] = "craft_data_version";
    static constexpr char KEY_SAVE_TIME[] = "save_time";
    static constexpr char KEY_PARTS_NUM[] = "parts_num";
    static constexpr char KEY_PARTS_LIST[] = "parts_list";
    static constexpr char KEY_GOAL_CONDITION[] = "goal_condition";
    static constexpr char KEY_FLOOR_CONDITION[] = "floor_condition";
    static constexpr char KEY_CLEARED_FLAG[] = "cleared_flag";
    static constexpr char KEY_THUMBNAIL[] = "thumbnail";
    static constexpr char KEY_THUMBNAIL_LARGE[] = "thumbnail_large";
    static constexpr char KEY_TITLE[] = "title";
    static constexpr char KEY_CATEGORY_TAG_ID[] = "category_tag_id";
    static constexpr char KEY_DESCRIPTION[] = "description";
    static constexpr char KEY_PUBLIC_FLAG[] = "craft_public_flag";
    static constexpr char KEY_BGM_INFO[] = "bgm_info";
    static constexpr char KEY_APP_VERSION[] = "craft_app_version";

    static std::shared_ptr<PartsStorageManager> CreateData(int32_t _partsNum, DeployParts::List _partsList, Json _goal,
                                                           Json _floor, bool _isCleared, Json _thumbnailSmall,
                                                           Json _thumbnailLarge, std::string _title,
                                                           int32_t _categoryTag, std::string _comment, Json _bgmInfo);
    /// Null for null; throws JsonError for anything else that is not a document.
    static std::shared_ptr<PartsStorageManager> Load(const Json& _craftData);

    void UpdateThumbnail(const Texture& _small, const Texture& _large);
    void UpdateInfo(bool _isCleared, std::string _title, int32_t _categoryTag, std::string _comment);
    void UpDateCleared(bool _isCleared) { m_IsCleared = _isCleared; }

    const std::string& SaveTime() const { return m_SaveTime; }
    /// Counts groups and their members alike.
    int32_t PartsNum() const { return m_PartsNum; }
    /// The top-level parts.
    const DeployParts::List& PartsList() const { return m_PartsList; }
    const Json& GoalConditon() const { return m_GoalCondition; }
    const Json& FloorConditon() const { return m_FloorConditon; }
    const Json& ThumbnailSmall() const { return m_ThumbnailSmall; }
    const Json& ThumbnailLearge() const { return m_ThumbnailLarge; }
    /// Cleared since its last edit.
    bool IsCleared() const { return m_IsCleared; }
    const std::string& TitleText() const { return m_TitleText; }
    int32_t CategoryTag() const { return m_CategoryTag; }
    const std::string& CommentText() const { return m_CommentText; }
    const Json& BgmInfo() const { return m_BgmInfo; }
    /// The version of the app that saved it; only a document from the server has one.
    const std::string& Appversion() const { return m_AppVersion; }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    int32_t m_SaveDataVersion = 0;
    std::string m_SaveTime;
    int32_t m_PartsNum = 0;
    DeployParts::List m_PartsList;
    Json m_GoalCondition, m_FloorConditon, m_ThumbnailSmall, m_ThumbnailLarge;
    bool m_IsCleared = false;
    std::string m_TitleText;
    int32_t m_CategoryTag = 0;
    std::string m_CommentText;
    Json m_BgmInfo;
    std::string m_AppVersion;
};

}  // namespace velmor::physics::craft
