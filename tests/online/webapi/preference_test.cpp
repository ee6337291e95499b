/*
 * Checks how the identity of the player and pending requests are kept in the preferences. Identity
 * values are written through the store's setters and read back both through it and as raw strings
 * under the common prefix. Requests pass through JSON and Base64 on the way in and out, singly or
 * as an indexed list.
 */
#include "online/webapi/preference.h"

#include "engine/io/preferences.h"
#include "online/webapi/account_endpoints.h"
#include "support/engine_test.h"

namespace {

using namespace velmor::physics::craft::webapi;
using Store = BrixWebApiPreference;
using IdentityStore = EngineTest;

const std::string kPrefix = "velmor.physics.craft.webapi.";

TEST_F(IdentityStore, EveryWriteIsOnDiskAtOnce) {
    Store::SetUUID("secret");
    // 2^40 is 1099511627776, which 32 bits couldn't hold.
    Store::SetUserIdAsInteger(1LL << 40);
    Store::SetDisplayId("shown");
    Store::SetReviewModeFlag(1);
    Store::SetSessionId("old");
    // An empty session id removes the key instead of storing an empty string.
    Store::SetSessionId("");
    // After the restart the values can come only from disk, so a write still waiting in memory
    // would be missed.
    Restart();
    EXPECT_EQ(Preferences::GetString(kPrefix + "u_uid"), "secret");
    EXPECT_EQ(Preferences::GetString(kPrefix + "uid"), "1099511627776");
    EXPECT_EQ(Preferences::GetString(kPrefix + "display_uid"), "shown");
    EXPECT_EQ(Preferences::GetString(kPrefix + "review_mode_flag"), "1");
    EXPECT_FALSE(Preferences::HasKey(kPrefix + "sid"));
    EXPECT_EQ(Store::UserIdAsInteger(), 1LL << 40);
    EXPECT_EQ(Store::ReviewModeFlag(), 1);
}

TEST_F(IdentityStore, AnAccountGoesWithItsUserId) {
    Store::SetUUID("secret");
    Store::SetDisplayId("shown");
    EXPECT_EQ(Store::UserIdAsInteger(), std::nullopt);
    // Reading an absent user id leaves the rest of the account alone.
    EXPECT_EQ(Store::UUID(), "secret");

    // An id that is only partly a number isn't cut to 12: it has no integer value, though its text
    // stays readable. The UUID and the display id are gone afterwards.
    Store::SetUserId("12abc");
    EXPECT_EQ(Store::UserIdAsInteger(), std::nullopt);
    EXPECT_EQ(Store::UserId(), "12abc");
    EXPECT_FALSE(Store::UUID() || Store::DisplayId());

    Store::SetUUID("secret");
    Store::SetUserIdAsInteger(std::nullopt);
    EXPECT_FALSE(Store::UUID() || Store::UserId());
}

TEST_F(IdentityStore, KeepsRequestsAsBase64Json) {
    using Request = BrixWebApiFinishHandOffRequest;
    const Request request;
    Store::SerializeWebApi(&request, "kept");
    EXPECT_EQ(Preferences::GetString(kPrefix + "kept"), "e30=");
    EXPECT_TRUE(Store::DeSerializeWebApi<Request>("kept"));
    // Storing null makes the next read come back empty, whereas a damaged value below throws.
    Store::SerializeWebApi(nullptr, "kept");
    EXPECT_FALSE(Store::DeSerializeWebApi<Request>("kept"));

    for (const char* broken : {"?", "W10="}) {
        Store::SetStrictStringToPrefs("kept", broken);
        EXPECT_THROW(Store::DeSerializeWebApi<Request>("kept"), JsonError) << broken;
    }
}

TEST_F(IdentityStore, KeepsListsInIndexOrder) {
    using Request = BrixWebApiCheckNgwordRequest;
    std::vector<Request> list(1);
    list[0].CheckText = "a";
    Store::SerializeWebApiArray(list, "list");
    // Each request is kept as JSON text inside the outer JSON, hence the escaped quotes.
    EXPECT_EQ(Store::FromBase64String(Preferences::GetString(kPrefix + "list")),
              R"({"list_count":1,"list":[{"text":"a","index":0,"value":"{\"text\":\"a\"}"}]})");

    // The entries are stored in reverse, so "ab" comes out only if the index decides the place.
    Store::SetStrictStringToPrefs("list", Store::ToBase64String(R"({"list_count":2,"list":[
        {"index":1,"value":"{\"text\":\"b\"}"},{"index":0,"value":"{\"text\":\"a\"}"}]})"));
    list = Store::DeSerializeWebApiArray<Request>("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0].CheckText + *list[1].CheckText, "ab");
    EXPECT_TRUE(Store::DeSerializeWebApiArray<Request>("none").empty());
}

}  // namespace
