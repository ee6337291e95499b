/*
 * Calls endpoints against scripted, real and unreachable servers and checks what is sent, which
 * code comes back and what happens to the stored session. Scripted answers are used up in order,
 * one for each request, so a test must queue them in the order of its calls. The identity in the
 * header is taken from the preference store, and successful answers write a new session id back to
 * it.
 */
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/craft_endpoints.h"
#include "online/webapi/master_endpoints.h"
#include "online/webapi/preference.h"
#include "support/online_test.h"

namespace {

using namespace std::chrono_literals;
using namespace velmor::physics::craft::webapi;
using testing::ElementsAre;
using Store = BrixWebApiPreference;
using WebApiClient = OnlineTest;

// Gives the keys in the order in which the object holds them, so that the order of the posted
// fields can be compared as well.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

TEST_F(WebApiClient, PostsTheHeaderAndThenTheRequest) {
    FakeServer& fake = UseFakeServer();
    // The craft id is 2^33 + 1 = 8589934593, which would be cut to 1 in 32 bits.
    fake.Script({R"({"status_code":20105})", R"({"status_code":0,"session_id":"new","craft_id":8589934593})"});
    // This call is made before any identity is stored, so its three identity fields must be sent
    // as null and not left out.
    Call<BrixWebApiAuthUserAccount>();
    Store::SetUserId("123");
    Store::SetSessionId("old");
    EXPECT_EQ(Call<BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdate>().CraftID, (1LL << 33) + 1);
    EXPECT_EQ(Store::SessionId(), "new");

    const auto login = fake.Requests().at(0), upload = fake.Requests().at(1);
    for (const char* key : {"user_id", "session_id", "uu_id"}) EXPECT_TRUE(login.body.at(key).is_null()) << key;
    EXPECT_EQ(upload.path, "/craft/upload2");
    EXPECT_EQ(upload.contentType, "application/json; charset=utf-8");
    EXPECT_THAT(KeysOf(upload.body),
                ElementsAre("os_name", "os_version", "app_version", "device_name", "platform_name", "locale", "user_id",
                            "session_id", "slot_no", "craft_data", "overwrite_flag", "public_flag"));
    EXPECT_EQ(upload.body["os_name"], "android");
    EXPECT_EQ(upload.body["user_id"], 123);
    // The request carries the session that was valid when it was sent; the new one from its answer
    // counts from the next call on.
    EXPECT_EQ(upload.body["session_id"], "old");
}

TEST_F(WebApiClient, AnUnreadableAnswerIsAParseError) {
    FakeServer& fake = UseFakeServer();
    // The closing brace is left off so that each case below can add its own ending.
    const std::string ok = R"({"status_code":0,"session_id":"s")";
    std::string deep = ok + R"(,"craft_data":{"parts_list":[)";
    // The nesting is 100,000 levels deep, so a reader that recurses without a limit would run out
    // of stack instead of reporting an error.
    for (int depth = 0; depth < 100'000; ++depth) deep += R"({"parts_group_list":[)";
    for (int depth = 0; depth < 100'000; ++depth) deep += "]}";
    deep += "]}}";
    for (const std::string& answer :
         std::vector<std::string>{"", "<html>", "[]", R"({"status_code":0.0})", R"({"status_code":"0"})",
                                  R"({"status_code":0,"craft_data":{}})", ok + "}", ok + R"(,"craft_data":null})",
                                  ok + R"(,"craft_data":{"parts_list":[{"parts_pos_x":"1"}]}})", deep}) {
        // The answers differ in what breaks them: no JSON at all, a wrong type at the top or deep
        // inside, or a missing or null part. The code is the same for all of them.
        fake.Script({answer});
        EXPECT_EQ(Call<BrixWebApiDownloadOwnSlot>().GetLastErrorCode(), 10003) << answer.substr(0, 100);
    }
    ExpectError("Unreadable answer of /craft/downloadownslot");
}

TEST_F(WebApiClient, OnlyAnOkAnswerChangesTheSessionId) {
    Store::SetSessionId("kept");
    // Two answers are scripted for three calls, so the last one gets an HTTP 500, which counts as
    // 10002.
    UseFakeServer().Script({R"({"status_code":20002,"session_id":"other"})", R"({"status_code":0,"session_id":null})"});
    EXPECT_EQ(Call<BrixWebApiCloseCraftData>().GetLastErrorCode(), 20002);
    EXPECT_EQ(Store::SessionId(), "kept");
    EXPECT_EQ(Call<BrixWebApiFinishHandOff>().GetLastErrorCode(), 0);
    EXPECT_EQ(Store::SessionId(), std::nullopt);
    EXPECT_EQ(Call<BrixWebApiFinishHandOff>().GetLastErrorCode(), 10002) << "HTTP 500";
}

TEST_F(WebApiClient, SignsInAgainButReportsEverySixthSessionError) {
    Register();
    // Five lapsed sessions in a row are renewed unnoticed, the sixth is reported as 20112, and the
    // seventh is renewed again because the count has started over.
    for (const int code : {0, 0, 0, 0, 0, 20112, 0}) {
        Store::SetSessionId("lapsed");
        EXPECT_EQ(Call<BrixWebApiGetCraftList>().GetLastErrorCode(), code);
        // After a renewal the lapsed id has been replaced; after the reported error it is still
        // there.
        EXPECT_EQ(Store::SessionId() == "lapsed", code != 0);
    }
    Store::SetSessionId("lapsed");
    // With an unknown UUID the new sign-in is refused as well, and its code, 20105, is what the
    // caller gets.
    Store::SetUUID("revoked");
    EXPECT_EQ(Call<BrixWebApiGetCraftList>().GetLastErrorCode(), 20105);
    Frames();
    EXPECT_THAT(Object::Roots(), testing::IsEmpty());
}

TEST_F(WebApiClient, GivesUpAfterAMinute) {
    UseFakeServer().Script({FakeServer::kNoAnswer});
    const auto api = WebApiFactory::CreateWebApi<BrixWebApiGetCraftList>();
    EXPECT_EQ(api->object()->Name(), "BrixWebApiGetCraftList");
    const TaskHandle call = api->StartTask(api->ExecWebAPI());
    // The skip stops one frame short of the minute. The call outlasts the next frame and ends in
    // the one after it.
    driver->Skip(60s - kFrameDuration);
    Frames();
    EXPECT_TRUE(call.IsRunning());
    Frames();
    EXPECT_FALSE(call.IsRunning());
    EXPECT_EQ(api->Response().GetLastErrorCode(), 10001);
}

TEST_F(WebApiClient, SendsNothingWithoutAPathOrAVerifiedServer) {
    // It names no path, so the call fails with 10000 before anything is sent.
    struct Nowhere : WebApi<WebApiRequest, WebApiResponse> {};
    FakeServer& fake = UseFakeServer();
    EXPECT_EQ(Call<Nowhere>().GetLastErrorCode(), 10000);
    ExpectError("returned empty or null : Nowhere");

    // Dropping the five letters of "https" leaves "://" and the rest, so this is the same server
    // under plain http.
    Settings::Set("server.url", "http" + fake.Url().substr(5));
    EXPECT_EQ(Call<BrixWebApiMasterVersionInfo>().GetLastErrorCode(), 10002);
    ExpectError("https://");
    EXPECT_THAT(fake.Requests(), testing::IsEmpty());

    // This server has a folder of its own and speaks https too, yet the client must break off
    // before it sends a request.
    const FakeServer impostor(folder / "impostor");
    Settings::Set("server.url", impostor.Url());
    EXPECT_EQ(Call<BrixWebApiMasterVersionInfo>().GetLastErrorCode(), 10002);
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

}  // namespace
