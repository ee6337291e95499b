/*
 * Checks how the records sent by the server are read from JSON, and the values worked out from
 * them. Read fills a fresh record through ParseFromJSON, so a key that the text leaves out shows
 * the default. The cases cover number widths, absent keys, refused input, tags with equal names
 * and times with and without a zone.
 */
#include "online/records/category_tags.h"
#include "online/records/craft_detail_data.h"
#include "online/records/craft_slot_data.h"
#include "support/engine_test.h"
#include "support/samples.h"

namespace {

using testing::ElementsAre;
using ServerRecords = EngineTest;

template <class Record>
Record Read(std::string_view text) {
    Record record;
    record.ParseFromJSON(JsonOf(text));
    return record;
}

TEST_F(ServerRecords, ASlotKeepsItsKeyOrderWidthsAndThumbnail) {
    const Json full = JsonOf(R"({"craft_id":4294967297,"slot_no":2,"app_version":"1.0","created_at":"x",
        "thumbnail":{"capture_image":"","capture_width":1,"capture_height":2},"clear_flag":true,"public_flag":false,
        "title":"t","category_tag_id":3,"description":"d","release_state":4})");
    auto slot = Read<CraftSlotData>(WriteJson(full));
    EXPECT_EQ(JsonKeys::Encode(slot), full);

    // 4294967297 is 2^32 + 1. As a slot number it is cut to its low 32 bits, which leaves 1, while
    // the craft ID above keeps the whole value.
    const auto newer = Read<CraftSlotData>(R"({"slot_no":4294967297})");
    EXPECT_FALSE(JsonKeys::Encode(newer).contains("thumbnail"));
    slot.UpDataSlotData(newer);
    EXPECT_EQ(slot.SlotNo, 1);
    EXPECT_EQ(slot.Title, "");
    // An update replaces the title even with an empty one, but a newer record without a picture
    // leaves the old picture in place. Leaving the key out is allowed, whereas an explicit null is
    // an error.
    EXPECT_NE(slot.Thumbnail, nullptr);
    EXPECT_THROW(Read<CraftSlotData>(R"({"thumbnail":null})"), JsonError);
}

TEST_F(ServerRecords, DetailsReadStarsAndPreferTheCraftsOwnVersion) {
    const auto details = Read<CraftDetailData>(R"({"craft_app_version":"1.2.0","app_version":"1.0.0",
        "star_aggregated":3.5,"played_count":3,"cleared_count":1,
        "star_count_list":[{"star_num":3,"count":7},{"star_num":2},{"star_num":1,"count":3}]})");
    EXPECT_EQ(details.AppVersion, "1.2.0");
    EXPECT_EQ(details.StarAggregated, 3.5f);
    // The counts are placed by star number, not by their order in the text: 3 for one star, 0 for
    // two, which has no count, and 7 for three.
    EXPECT_THAT(details.StarCountList, ElementsAre(3, 0, 7));
    EXPECT_EQ(details.GetClearRate(), 33.333332f);
    // Without any plays the rate is 0, not the result of a division by zero.
    EXPECT_EQ(CraftDetailData().GetClearRate(), 0);
    EXPECT_EQ(JsonKeys::Encode(details), Json::object());

    // Refused are a whole number where a fraction is expected, a star number 2 in a list of one, a
    // star number 0, and an entry that is no object.
    for (const char* text : {R"({"star_aggregated":4})", R"({"star_count_list":[{"star_num":2,"count":1}]})",
                             R"({"star_count_list":[{"star_num":0,"count":1}]})", R"({"star_count_list":[1]})"})
        EXPECT_THROW(Read<CraftDetailData>(text), JsonError) << text;
}

TEST_F(ServerRecords, TheReleaseStateIsReadByDecimalFields) {
    // The digits split from the left into 1, 23, 45 and 678, so the last three fields have fixed
    // widths of two, two and three digits.
    CraftDetailData details{.ReleaseState = 12'345'678};
    EXPECT_THAT((std::array{details.ReleaseStateCurrent(), details.ReleaseStateWorker(), details.ReleaseStatePrev(),
                            details.ReleaseStateParam()}),
                ElementsAre(1, 23, 45, 678));
    const std::pair<int32_t, const char*> labels[] = {{-5, "未公開"},         {19'999'999, "公開中"},
                                                      {20'000'000, "非公開"}, {30'000'000, "申請中"},
                                                      {40'000'000, ""},       {-10'000'000, ""}};
    for (auto [state, label] : labels) {
        details.ReleaseState = state;
        EXPECT_EQ(details.GetReleaseStateCurrent(), label) << state;
    }
}

TEST_F(ServerRecords, TheFirstMatchingTagCounts) {
    CategoryTagManager::SetTagList(TagData::ParseFromJsonArray(JsonOf(R"([{"tag_id":5,"tag_name":"b"},
        {"tag_id":6,"tag_name":"a","usable_for_create":false},{"tag_id":7,"tag_name":"b"},{}])")));
    // Two tags are called b, and the first one, 5, is found. Names are compared with their case,
    // and an unknown name gives 0.
    EXPECT_EQ(CategoryTagManager::GetTagID("b"), 5);
    EXPECT_EQ(CategoryTagManager::GetTagID("B"), 0);
    EXPECT_EQ(CategoryTagManager::GetTagName(6), "a");
    EXPECT_EQ(CategoryTagManager::GetTagName(8), "");
    // The list for new crafts leaves out a, which is marked as not usable. It keeps both b and the
    // empty entry, so a tag without the mark counts as usable.
    EXPECT_THAT(CategoryTagManager::GetTagListToUseble(), ElementsAre("b", "b", ""));
}

TEST_F(ServerRecords, TimesAreLocalUnlessTheyNameAZone) {
    using Times = DateTimeExtention;
    const DateTime local = Times::Parse("2017/03/01 09:05:00").value();
    EXPECT_EQ(Times::Format(local, "%m/%d %H:%M") + Times::GetDayOfWeekJP(local), "03/01 09:05水");
    // Unix times are in milliseconds here, and the 7 microseconds are dropped in reading. The next
    // line names the same moment, as 09:00:01 at +09:00 is one second past midnight in UTC.
    EXPECT_EQ(Times::Parse("1970-01-01T00:00:01.000007Z"), Times::UnixTimeToDateTime(1000));
    EXPECT_EQ(Times::Parse("1970-01-01 09:00:01+09:00"), Times::UnixTimeToDateTime(1000));
    EXPECT_EQ(Times::Parse("2017-03-01 09:05:00 or so"), std::nullopt);
    // Half a millisecond before the epoch is rounded towards zero, not down to -1.
    EXPECT_EQ(Times::ToUnixTime(DateTime(std::chrono::microseconds(-500))), 0);
}

}  // namespace
