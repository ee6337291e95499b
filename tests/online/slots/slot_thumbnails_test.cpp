/*
 * Checks which thumbnails the menu fetches and which it takes from its cache in the preferences.
 * Script puts a copy of the real slot list before the scripted thumbnail answers, and Fetched
 * reads from the requests which crafts were asked for, and in what order.
 */
#include "app/state/game_data.h"
#include "engine/io/preferences.h"
#include "online/slots/slot_thumbnail_loader.h"
#include "online/webapi/craft_endpoints.h"
#include "support/menu_test.h"

namespace {

using testing::ElementsAre;

class SlotThumbnails : public MenuTest {
protected:
    static std::string Picture() { return Answer({{"thumbnail", {{"capture_width", 7}}}}); }

    /// Scripts the slot list as the real server has it, and then those answers.
    FakeServer& Script(std::vector<std::string> answers) {
        Json list = Json::object();
        // The list has to be fetched before the fake server takes over. It goes in front because
        // the menu asks for it before any thumbnail.
        Call<velmor::physics::craft::webapi::BrixWebApiGetCraftList>().ToJSON(list);
        answers.insert(answers.begin(), Answer(list));
        FakeServer& fake = UseFakeServer();
        fake.Script(answers);
        return fake;
    }
    static std::vector<int64_t> Fetched(const FakeServer& fake) {
        std::vector<int64_t> crafts;
        for (const auto& request : fake.Requests())
            if (request.path == "/craft/thumbnail") crafts.push_back(request.body["craft_id"]);
        return crafts;
    }
};

TEST_F(SlotThumbnails, OnlyWhatIsNewOrUnreadableIsFetchedAgain) {
    std::map<int, int64_t> craft;
    for (const int slot : {45, 5, 4, 3, 2}) craft[slot] = Store(slot, Progress::Saved);
    OpenMenu();
    // Storing again makes the cached picture of 45 out of date. Slot 3 gets a cache entry that
    // cannot be read and slot 4 loses its entry, while 2 and 5 stay valid and cause no request.
    Store(45, Progress::Cleared);
    GameData::SetPlayerPrefs(SaveSlotCheck::CacheKey(3), "[1]");
    GameData::DeletePlayerPrefs(SaveSlotCheck::CacheKey(4));

    // The answers go to slots 3, 4 and 45, in slot order and not in the order of storing. The
    // refusal for 4 leaves it without a picture and is logged, but 45 is still fetched after it.
    const FakeServer& fake = Script({Picture(), Refusal(20002), Picture()});
    OpenMenu();
    EXPECT_THAT(Fetched(fake), ElementsAre(craft[3], craft[4], craft[45]));
    EXPECT_EQ(Slot(2)->SlotData()->Thumbnail->ImageWidth(), 162);
    EXPECT_EQ(Slot(45)->SlotData()->Thumbnail->ImageWidth(), 7);
    EXPECT_EQ(Slot(4)->SlotData()->Thumbnail, nullptr);
    EXPECT_TRUE(log.Contains(fmt::format("BrixWebApiGetThumbnail CraftID = {} error=20002", craft[4])));
}

TEST_F(SlotThumbnails, ABreakDropsTheAnswerAndEndsThePass) {
    const int64_t first = Store(1, Progress::Saved);
    Store(2, Progress::Saved);
    const FakeServer& fake = Script({Picture(), Picture()});
    Scenes::Load("01_MainMenu");
    // Waits just until the first request exists, so that the break comes while its answer is still
    // on the way.
    driver->RunUntil([] { return bool(Object::Find("BrixWebApiGetThumbnail")); });
    SlotThumbnailLoader::SetIslLoadBreak(true);
    driver->RunUntil([] { return !Object::Find("BrixWebApiGetThumbnail"); });
    // The second picture is scripted but must not be asked for. The first one arrives too late to
    // be used, so nothing may be cached for slot 1.
    EXPECT_THAT(Fetched(fake), ElementsAre(first));
    EXPECT_FALSE(Preferences::HasKey(SaveSlotCheck::CacheKey(1)));
}

}  // namespace
