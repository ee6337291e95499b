#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

/// One category that a craft can be filed under.
class TagData : public JsonRecord<TagData> {
public:
    int32_t TagID() const { return m_TagID; }
    const std::string& TagName() const { return m_TagName; }
    /// Players may choose it for their own crafts.
    bool UsebleForCraft() const { return m_UsebleForCraft; }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    int32_t m_TagID = -1;
    std::string m_TagName;
    bool m_UsebleForCraft = true;
};

/// The server's categories, empty until the start-up has fetched them. Of several tags that match, the first counts.
class CategoryTagManager {
public:
    static void SetTagList(TagData::List _tagList) { *m_TagList = std::move(_tagList); }
    /// Empty for an unknown id.
    static std::string GetTagName(int32_t _tagID);
    /// 0 for an unknown name.
    static int32_t GetTagID(std::string_view _tagName);
    /// The names that players may choose from.
    static std::vector<std::string> GetTagListToUseble();

private:
    static inline Global<TagData::List> m_TagList;
};
