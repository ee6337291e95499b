#pragma once

#include "app/widgets/star_gauge.h"
#include "engine/ui/scroll_view.h"
#include "online/records/craft_detail_data.h"
#include "online/records/user_data.h"

/// The statistics page's profile: name, id and counters.
class RankingUserData final : public Component {
public:
    Ref<ui::Text> m_NameText, m_UserIDText;
    Ref<ui::ScrollView> m_DataListView;

    void InitData(const UserData& _userData);
    bool IsInitialized() const { return m_IsInitialized; }
    std::string GetUserName() const { return m_UserData.Name; }
    void OnPressShare() const;

private:
    bool m_IsInitialized = false;
    UserData m_UserData;
};

/// One public craft on the statistics page.
class CraftDataItem final : public Component {
public:
    using Detail = std::shared_ptr<CraftDetailData>;

    Ref<ui::Text> m_Title, m_Date, m_MylistCount, m_PlayCount, m_ThumsupCount;
    Ref<ui::Image> m_Thumbnail;
    Ref<Object> m_Connecting;
    Ref<StarGauge> m_Star;

    static Ref<CraftDataItem> LoadPrefab(Ref<ui::Area> _parant, Detail _detailData);
    void SetParam(Detail _detailData);
    /// One that is missing or broken leaves the row loading.
    void SetThumbnail(const velmor::physics::craft::ThumbnailData* _thumbnail);
    const Detail& DetailData() const { return m_DetailData; }

    void OnPressShare() const;
    void OnPressDetail() const;

private:
    Detail m_DetailData;
};

/// The statistics page's list of public crafts, whose thumbnails arrive one after another.
class RankingCraftData final : public Component {
public:
    Ref<ui::ScrollView> m_DataListView;

    void InitData(const CraftDetailData::List& _list);
    bool IsInitialized() const { return m_IsInitialized; }

    /// Hiding the list stops the fetching, so showing it goes on with what is left.
    void OnEnable() override { StartTask(FetchThumbnails()); }

private:
    Task FetchThumbnails();

    bool m_IsInitialized = false;
    std::vector<Ref<CraftDataItem>> m_Unfetched;
};
