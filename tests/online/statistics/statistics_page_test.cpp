/*
 * Opens the ranking page against a fake server that relays to the real one, except for the two
 * answers replaced here, and compares the texts on screen with those answers. The craft is stored
 * before the menu opens, and its id ties the second answer to it. A replacement has to be in place
 * before the tap that makes the page ask for it.
 */
#include "app/widgets/user_data_item.h"
#include "online/statistics/ranking_views.h"
#include "support/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class StatisticsPage : public MenuTest {};

TEST_F(StatisticsPage, ShowsTheCountersInOrderAndEachCraftsDateAndClearRate) {
    const int64_t craft = Store(1, Progress::Public);
    OpenMenu();
    FakeServer& relay = UseFakeServer();
    relay.RelayTo(server->Origin());
    // The counts run from one digit to seven, so grouping is seen where it applies and where it
    // doesn't: 1234567 becomes 1,234,567 while 2 stays 2.
    relay.Spoil("/user/craftdata", Answer({{"user_data",
                                            {{"name", "abc"},
                                             {"upload_count", 1234},
                                             {"release_count", 2},
                                             {"played_count", 3000},
                                             {"cleared_count", 4},
                                             {"mylist_count", 5},
                                             {"thumbsup_count", 1234567},
                                             {"followed_count", 7}}}}));
    driver->Tap("PushRanking");
    driver->Wait("m_UserData");
    std::vector<std::pair<std::string, std::string>> rows;
    // Rows are read in child order, so the comparison fixes their order too.
    for (const Ref<Object>& row :
         Object::FindComponent<RankingUserData>()->m_DataListView->content->object()->Children())
        rows.emplace_back(row->Get<UserDataItem>()->m_ItemTitle->text, row->Get<UserDataItem>()->m_ItemContent->text);
    EXPECT_THAT(
        rows, ElementsAre(Pair("アップロード回数", "1,234"), Pair("公開問題数", "2"), Pair("プレイされた回数", "3,000"),
                          Pair("クリアされた回数", "4"), Pair("マイリスト登録回数", "5"),
                          Pair("「いいね」された数", "1,234,567"), Pair("フォロワー人数", "7")));

    // One clear in three plays gives 1 / 3 = 33.33%, and 1 March 2017 was a Wednesday, hence 水.
    relay.Spoil("/craft/detail", Answer({{"craft_detail_data_list",
                                          {{{"craft_id", craft},
                                            {"title", "題"},
                                            {"created_at", "2017-03-01 09:05:00"},
                                            {"played_count", 3},
                                            {"cleared_count", 1}}}}}));

    driver->Tap("PushCraftRanking");
    EXPECT_EQ(TextOf("m_Date"), "03/01(水) 09:05");
    EXPECT_EQ(TextOf("m_PlayCount"), "3 (33.33%)");
}

}  // namespace
