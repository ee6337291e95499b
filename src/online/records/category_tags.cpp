#include "online/records/category_tags.h"

void TagData::Keys(const JsonKeys& key) {
    key("tag_id", m_TagID);
    key("tag_name", m_TagName);
    key("usable_for_create", m_UsebleForCraft);
}

std::string CategoryTagManager::GetTagName(int32_t _tagID) {
    for (const auto& tag : *m_TagList)
        if (tag->TagID() == _tagID) return tag->TagName();
    return {};
}

int32_t CategoryTagManager::GetTagID(std::string_view _tagName) {
    for (const auto& tag : *m_TagList)
        if (!_tagName.empty() && tag->TagName() == _tagName) return tag->TagID();
    return 0;
}

std::vector<std::string> CategoryTagManager::GetTagListToUseble() {
    std::vector<std::string> names;
    for (const auto& tag : *m_TagList)
        if (tag->UsebleForCraft()) names.push_back(tag->TagName());
    return names;
}
