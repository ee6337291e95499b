/*
 * Builds, loads and serialises the whole craft document. CreateData fills a new one from the
 * caller's pieces, while Load parses one from JSON; reading and writing both go through Keys,
 * which handles the parts list as nested DeployParts records. UpdateThumbnail and UpdateInfo
 * replace parts of a document that already exists. A parts list over the limit is refused with a
 * JsonError before its records are read.
 */
#include "craft/records/parts_storage_manager.h"

#include <fmt/chrono.h>

namespace velmor::physics::craft {
namespace {

std::string LocalTimeText() {
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(Time::Calendar())));
}

size_t CountParts(const Json& list) {
    // Anything but an array counts as no parts here; the check in Keys is about number, not form.
    if (!list.is_array()) return 0;
    // Members add to the groups that hold them, at any depth: two top-level parts, one of them a
    // group of three, make 5.
    size_t count = list.size();
    for (const Json& part : list)
        if (const auto members = part.find("parts_group_list"); members != part.end()) count += CountParts(*members);
    return count;
}

}  // namespace

std::shared_ptr<PartsStorageManager> PartsStorageManager::CreateData(int32_t _partsNum, DeployParts::List _partsList,
                                                                     Json _goal, Json _floor, bool _isCleared,
                                                                     Json _thumbnailSmall, Json _thumbnailLarge,
                                                                     std::string _title, int32_t _categoryTag,
                                                                     std::string _comment, Json _bgmInfo) {
    auto document = std::make_shared<PartsStorageManager>();
    document->m_SaveDataVersion = NOW_SAVE_VERSION;
    document->m_SaveTime = LocalTimeText();
    document->m_PartsNum = _partsNum;
    document->m_PartsList = std::move(_partsList);
    document->m_GoalCondition = std::move(_goal);
    document->m_FloorConditon = std::move(_floor);
    document->m_ThumbnailSmall = std::move(_thumbnailSmall);
    document->m_ThumbnailLarge = std::move(_thumbnailLarge);
    document->m_BgmInfo = std::move(_bgmInfo);
    document->UpdateInfo(_isCleared, std::move(_title), _categoryTag, std::move(_comment));
    return document;
}

std::shared_ptr<PartsStorageManager> PartsStorageManager::Load(const Json& _craftData) {
    // Null input gives a null document, so callers must check the result before using it.
    if (_craftData.is_null()) {
        Log::Info("savedata null");
        return nullptr;
    }
    auto document = std::make_shared<PartsStorageManager>();
    // A JsonError thrown in here passes on to the caller, and the half-read document is released
    // with its pointer.
    document->ParseFromJSON(_craftData);
    Log::Info("load psm");
    return document;
}

void PartsStorageManager::UpdateThumbnail(const Texture& _small, const Texture& _large) {
    m_ThumbnailSmall = ThumbnailData(_small).Save();
    m_ThumbnailLarge = ThumbnailData(_large).Save();
}

void PartsStorageManager::UpdateInfo(bool _isCleared, std::string _title, int32_t _categoryTag, std::string _comment) {
    m_IsCleared = _isCleared;
    m_TitleText = std::move(_title);
    m_CategoryTag = _categoryTag;
    m_CommentText = std::move(_comment);
}

void PartsStorageManager::Keys(const JsonKeys& key) {
    if (key.IsReading()) {
        key.Read(KEY_DATA_VERSION, m_SaveDataVersion);
        key.Read(KEY_SAVE_TIME, m_SaveTime);
    } else {
        key.Write(KEY_DATA_VERSION, NOW_SAVE_VERSION);
        // The time of writing goes into the JSON, but m_SaveTime keeps the time of creation or the
        // one last read.
        key.Write(KEY_SAVE_TIME, LocalTimeText());
    }
    key(KEY_PARTS_NUM, m_PartsNum);
    // Counts the raw JSON rather than trusting the stored parts number, and does so before the
    // next key call turns it into records. Exactly 20,000 parts still pass; one more throws.
    if (const Json* list = key.Find(KEY_PARTS_LIST); list && CountParts(*list) > kMaxStoredParts)
        throw JsonError("the craft has too many parts");
    key(KEY_PARTS_LIST, m_PartsList);
    key(KEY_GOAL_CONDITION, m_GoalCondition);
    key(KEY_FLOOR_CONDITION, m_FloorConditon);
    key(KEY_CLEARED_FLAG, m_IsCleared);
    key(KEY_THUMBNAIL, m_ThumbnailSmall);
    key(KEY_THUMBNAIL_LARGE, m_ThumbnailLarge);
    key(KEY_TITLE, m_TitleText);
    key(KEY_CATEGORY_TAG_ID, m_CategoryTag);
    key(KEY_DESCRIPTION, m_CommentText);
    key(KEY_BGM_INFO, m_BgmInfo);
    // Taken in by Read alone, unlike the keys above, so this function doesn't write the app
    // version back out.
    key.Read(KEY_APP_VERSION, m_AppVersion);
}

}  // namespace velmor::physics::craft
