/*
 * Uploads craft documents into numbered slots of a local server, then reads, describes, releases
 * and closes them by craft id or by slot. The fixture registers an account before each test and
 * keeps its id for profile queries. Generic helpers fill in the one field that many requests
 * share, so a whole group of calls can be held to the same expected code. After a refusal the
 * tests read the slots or the profile again to show that nothing moved.
 */
#include "online/webapi/account_endpoints.h"
#include "online/webapi/craft_endpoints.h"
#include "support/online_test.h"
#include "support/samples.h"

namespace {

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;
using testing::Each;

// Takes a JSON pointer such as "/title" and replaces that value in a fresh sample. A last key that
// does not exist is added rather than refused, so a misspelt pointer would quietly test something
// else.
Json SampleWith(const char* pointer, Json value) {
    Json document = SampleDocument();
    document[Json::json_pointer(pointer)] = std::move(value);
    return document;
}

class ServerCrafts : public OnlineTest {
protected:
    // Bits to be combined: 3 asks for a public upload that may overwrite.
    enum Flags { kPublic = 1, kOverwrite = 2 };

    CraftIdResponse Upload(int32_t slot, const Json& document = SampleDocument(), int flags = 0) {
        return Call<BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdate>([&](auto& request) {
            request.SlotNo = slot;
            request.CraftData = PartsStorageManager::Load(document);
            request.PublicFlag = flags & kPublic;
            request.OverWriteFlag = flags & kOverwrite;
        });
    }
    template <class API>
    auto ById(int64_t id) {
        return Call<API>([&](auto& request) { request.CraftID = id; });
    }
    template <class API>
    auto BySlot(int32_t slot) {
        return Call<API>([&](auto& request) { request.SlotNo = slot; });
    }
    SlotDataResponse Describe(int64_t id, const std::string& title) {
        return Call<BrixWebApiUpdateCraftInformation>([&](auto& request) {
            request.CraftID = id;
            request.CraftUpdateData = {{}, title, 4, "新しい説明"};
        });
    }
    // Also asks for 999, an id the tests do not expect to exist. A result of one entry therefore
    // shows that unknown ids are left out instead of failing the whole request.
    CraftDetailData::List Details(int64_t id) {
        const auto asked = static_cast<int32_t>(id);
        return Call<BrixWebApiGetCraftDetailData>([&](auto& request) { request.CraftIDList = {asked, 999}; })
            .CraftDetailDataList;
    }
    CraftSlotData::List Slots() { return Call<BrixWebApiGetCraftList>().CraftSlotDataList; }
    UserData Profile() {
        return Call<BrixWebApiGetUserData>([&](auto& request) { request.TargetUserID = owner; }).UserData;
    }
    // The calls run in the order of the template arguments, because a braced list is evaluated
    // from left to right.
    template <class... APIs>
    std::vector<int32_t> CodesOf(int64_t id) {
        return {ById<APIs>(id).GetLastErrorCode()...};
    }
    std::vector<int32_t> ReadingCodes(int64_t id) {
        return CodesOf<BrixWebApiDownloadCraftData, BrixWebApiDebugDownloadCraftData, BrixWebApiDebugCraftDownload,
                       BrixWebApiGetThumbnail, BrixWebApiGetThumbnailLarge>(id);
    }

    // Runs while the fixture is being constructed, after its base class. Whatever registering
    // needs must therefore be ready in the constructor of OnlineTest; SetUp would be too late.
    const int32_t owner = Register();
};

TEST_F(ServerCrafts, ADocumentComesBackUnchangedEvenAfterAKill) {
    const int64_t id = Upload(100).CraftID;
    RestartServer();

    const auto document = BySlot<BrixWebApiDownloadOwnSlot>(100).CraftData;
    const Json written = JsonKeys::Encode(*document);
    // The save time cannot be known beforehand, so it is copied from the answer into the sample.
    // The rest has to match exactly.
    EXPECT_EQ(WriteJson(written), WriteJson(SampleWith("/save_time", written["save_time"])));
    EXPECT_EQ(document->Appversion(), WebApiCommonHeader::AppVersion());
    EXPECT_EQ(ById<BrixWebApiGetThumbnail>(id).Thumbnail->Save(), written["thumbnail"]);
    EXPECT_EQ(ById<BrixWebApiGetThumbnailLarge>(id).Thumbnail->Save(), written["thumbnail_large"]);
    EXPECT_TRUE(BySlot<BrixWebApiCheckSlotContain>(100).IsContain);
    EXPECT_FALSE(BySlot<BrixWebApiCheckSlotContain>(99).IsContain);
    EXPECT_EQ(Call<BrixWebApiGetCraftList>().CraftPageCount, 5);
}

TEST_F(ServerCrafts, ASlotIsOverwrittenOnlyOnRequestAndKeepsItsId) {
    const int64_t id = Upload(1).CraftID;
    EXPECT_NE(Upload(2).CraftID, id);
    const auto first = Slots().at(0);
    EXPECT_EQ(Upload(1, SampleWith("/title", "二つ目")).GetLastErrorCode(), 20301);
    EXPECT_EQ(JsonKeys::Encode(Slots().at(0)), JsonKeys::Encode(first));

    EXPECT_EQ(Upload(1, SampleWith("/title", "二つ目"), kOverwrite).CraftID, id);
    EXPECT_EQ(Slots().at(0)->Title, "二つ目");
    EXPECT_NE(Slots().at(0)->CreatedAd, first->CreatedAd);

    // This request carries no craft data and no overwrite flag, yet it replaces the content of the
    // occupied slot under the same id.
    EXPECT_EQ(BySlot<BrixWebApiUploadCraftData>(1).CraftID, id) << "an empty document";
    EXPECT_FALSE(Slots().at(0)->ClearFlag);
    EXPECT_THAT(ReadingCodes(id), Each(0));
    // Two first uploads, one overwrite and the empty document make 4. The refused upload is not
    // counted.
    EXPECT_EQ(Profile().UploadCount, 4);
}

TEST_F(ServerCrafts, ARefusedUploadChangesNothing) {
    const char* const members = "/parts_list/0/parts_group_list";
    // Slots run from 1 to 100, so 0 and 101 lie just outside. The uncleared document is refused
    // because the loop asks for publication with each upload; the same document is accepted when
    // it stays private. Banned words are looked for in the title, the description and the text of
    // a part.
    const struct {
        int32_t slot;
        Json document;
        int32_t code;
    } cases[] = {
        {0, SampleDocument(), 20000},
        {101, SampleDocument(), 20000},
        {1, SampleWith("/cleared_flag", false), 20000},
        {1, SampleWith(members, Json::array_t(1000, Json::object())), 20300},
        {1, SampleWith("/title", "死ね"), 20400},
        {1, SampleWith("/description", "死ね"), 20400},
        {1, SampleWith("/parts_list/0/parts_group_list/0/parts_text", "死ね"), 20400},
    };
    for (const auto& [slot, document, code] : cases)
        EXPECT_EQ(Upload(slot, document, kPublic).GetLastErrorCode(), code) << WriteJson(document).substr(0, 2000);
    EXPECT_THAT(Slots(), testing::IsEmpty());
    EXPECT_EQ(Profile().UploadCount, 0);
    // One entry fewer than the refused 1000 is accepted, which fixes the limit for this list at
    // 999.
    EXPECT_EQ(Upload(1, SampleWith(members, Json::array_t(999, Json::object()))).GetLastErrorCode(), 0);
}

TEST_F(ServerCrafts, ACraftIsDescribedPublishedAndWithdrawn) {
    const int64_t id = Upload(1).CraftID, uncleared = Upload(2, SampleWith("/cleared_flag", false)).CraftID;
    EXPECT_EQ(ById<BrixWebApiReleaseCraftData>(uncleared).GetLastErrorCode(), 20000);
    EXPECT_EQ(Details(id).at(0)->GetReleaseStateCurrent(), "未公開");

    const CraftSlotData described = Describe(id, "新しい題").CraftSlotData;
    EXPECT_EQ(described.CategoryTagID, 4);
    EXPECT_EQ(described.Description, "新しい説明");
    EXPECT_EQ(Describe(id, "死ね").GetLastErrorCode(), 20400);
    // The title in the downloaded document follows the description call, and the refused title has
    // not replaced it.
    EXPECT_EQ(ById<BrixWebApiDownloadCraftData>(id).CraftData->TitleText(), "新しい題");

    EXPECT_TRUE(ById<BrixWebApiReleaseCraftData>(id).CraftSlotData.PublicFlag);
    EXPECT_EQ(Profile().ReleaseCount, 1);
    const auto details = Details(id).at(0);
    EXPECT_EQ(details->GetReleaseStateCurrent(), "公開中");
    EXPECT_EQ(details->CraftUserID, owner);
    EXPECT_EQ(details->StarCountList.size(), 5u);
    // The margin absorbs a slow run but not a time read in the wrong zone, which would be nine
    // hours off for Japan.
    EXPECT_LT(abs(details->GetCreatedAtDateTime() - std::chrono::system_clock::now()), std::chrono::minutes(20));

    EXPECT_FALSE(ById<BrixWebApiCloseCraftData>(id).CraftSlotData.PublicFlag);
    // A withdrawn craft does not go back to the state of one that was never released; the two have
    // different labels.
    EXPECT_EQ(Details(id).at(0)->GetReleaseStateCurrent(), "非公開");
    EXPECT_EQ(Profile().ReleaseCount, 0);
}

TEST_F(ServerCrafts, AStrangerReadsOnlyPublicCraftsAndChangesNone) {
    const int64_t hidden = Upload(1).CraftID, shown = Upload(2, SampleDocument(), kPublic).CraftID;
    // Taken before the stranger acts and compared at the end, so it covers both the refused
    // changes and the stranger's own upload.
    const Json before = CraftSlotData::ToJsonArray(Slots());

    SwitchDevice("stranger");
    Register();
    EXPECT_THAT(ReadingCodes(hidden), Each(20000));
    EXPECT_THAT(ReadingCodes(shown), Each(0));
    EXPECT_EQ(Details(hidden).size(), 0u);
    EXPECT_EQ(Details(shown).size(), 1u);
    EXPECT_EQ(BySlot<BrixWebApiDownloadOwnSlot>(1).GetLastErrorCode(), 20000);
    EXPECT_THAT(Slots(), testing::IsEmpty());
    for (const int64_t id : {hidden, shown})
        EXPECT_THAT(
            (CodesOf<BrixWebApiUpdateCraftInformation, BrixWebApiReleaseCraftData, BrixWebApiCloseCraftData>(id)),
            Each(20000));
    // Slot numbers belong to an account. The owner's slot 1 is occupied, yet the stranger can fill
    // a slot 1 without asking to overwrite.
    EXPECT_EQ(Upload(1).GetLastErrorCode(), 0);

    SwitchDevice("data");
    EXPECT_EQ(CraftSlotData::ToJsonArray(Slots()), before);
}

}  // namespace
