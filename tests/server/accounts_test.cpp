/*
 * Plays the account calls of the web API through the game's own client against a local server. The
 * helpers send a request each and mostly hand back its error code, where 0 means success. The
 * identity sits in the static preference store, and a test acts out a second device by switching
 * between "data", where it starts, and "new". Hand-off tests depend on order: issue a code,
 * switch, take over, then finish.
 */
#include "engine/io/file.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/craft_endpoints.h"
#include "online/webapi/master_endpoints.h"
#include "online/webapi/preference.h"
#include "support/online_test.h"

namespace {

using namespace velmor::physics::craft::webapi;
using Store = BrixWebApiPreference;

class ServerAccounts : public OnlineTest {
protected:
    int32_t LogIn() {
        return Call<BrixWebApiAuthUserAccount>([](auto& request) { request.UUID = Store::UUID(); }).GetLastErrorCode();
    }
    int32_t Rename(const std::string& name) {
        return Call<BrixWebApiUpDateUserInformation>([&](auto& request) { request.UserName = name; })
            .GetLastErrorCode();
    }
    std::string IssueCode() { return Call<BrixWebApiCreateHandOffCode>().HandOffCode; }
    // Only an accepted code replaces the stored identity. After a refusal the device keeps the one
    // it had, so a test can carry on with it.
    int32_t TakeOver(const std::string& code) {
        const auto answer = Call<BrixWebApiHandOff>([&](auto& request) { request.HandOffCode = code; });
        if (answer.GetLastErrorCode() == 0) {
            Store::SetUserIdAsInteger(answer.UserId);
            Store::SetUUID(answer.UUID);
        }
        return answer.GetLastErrorCode();
    }
    int32_t Finish() { return Call<BrixWebApiFinishHandOff>().GetLastErrorCode(); }
    /// Signs in again by itself if it must.
    bool HasAccess() { return Call<BrixWebApiGetCraftList>().GetLastErrorCode() == 0; }
};

TEST_F(ServerAccounts, MasterDataNeedsNoAccountAndKeepsTheSignIn) {
    EXPECT_EQ(Call<BrixWebApiMasterAssetBundleBaseUrl>().BaseURL, server->Origin() + "/content");
    const auto tags = Call<BrixWebApiGetCategoryTagList>();
    EXPECT_EQ(tags.TagDataListCount, std::ssize(tags.TagDataList));
    EXPECT_EQ(tags.TagDataList.at(1)->TagID(), 1);

    Register();
    // HasAccess alone would not notice a lost session, because it can sign in again, so the id
    // itself is compared afterwards.
    const auto signIn = Store::SessionId();
    EXPECT_EQ(Call<BrixWebApiMasterVersionInfo>().GetLastErrorCode(), 0);
    EXPECT_TRUE(HasAccess());
    EXPECT_EQ(Store::SessionId(), signIn);
}

TEST_F(ServerAccounts, NamesAreCountedInCharactersAndCheckedForBannedWords) {
    const int32_t user = Register();
    std::string longest;
    for (int count = 0; count < 32; ++count) longest += "あ";
    // The longest name has 32 characters but 96 bytes in UTF-8, so a limit counted in bytes would
    // refuse it. Banned words are found inside longer names and in any mix of case. The longest
    // name is also the last one accepted, which is why the profile must still show it.
    const std::pair<std::string, int32_t> cases[] = {{"'); DROP TABLE users;--", 0}, {longest, 0},
                                                     {longest + "a", 20401},         {"", 20401},
                                                     {"このばかやろう", 20400},      {"xFuCkx", 20400}};
    for (const auto& [name, code] : cases) EXPECT_EQ(Rename(name), code) << name;

    const auto profile = Call<BrixWebApiGetUserData>([&](auto& request) { request.TargetUserID = user; }).UserData;
    EXPECT_EQ(profile.UserID, user);
    EXPECT_EQ(profile.Name, longest);

    for (const auto& [text, code] : {std::pair{"", 0}, {"ゴールへ", 0}, {"くたばれ！", 20400}})
        EXPECT_EQ(Call<BrixWebApiCheckNgword>([&](auto& request) { request.CheckText = text; }).GetLastErrorCode(),
                  code);
}

TEST_F(ServerAccounts, AHandOffRevokesTheOldDeviceOnlyWhenFinished) {
    const int32_t user = Register();
    // Issuing the second code makes the first one void, so the order of these two calls matters.
    const std::string replaced = IssueCode(), code = IssueCode();

    SwitchDevice("new");
    EXPECT_EQ(TakeOver(replaced), 20000);
    ASSERT_EQ(TakeOver(code), 0);
    EXPECT_EQ(Store::UserIdAsInteger(), user);
    EXPECT_EQ(TakeOver(code), 20113);

    SwitchDevice("data");
    // The old device's call succeeds but must not complete the other device's hand-off, as the
    // sign-in that follows shows.
    EXPECT_EQ(Finish(), 0) << "left over from an earlier hand-off";
    EXPECT_EQ(LogIn(), 0);
    const std::string issuedMeanwhile = IssueCode();

    SwitchDevice("new");
    EXPECT_EQ(Finish(), 0);
    // Finishing twice is harmless, so a device that lost the answer can ask again.
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(LogIn(), 0);

    SwitchDevice("data");
    EXPECT_EQ(TakeOver(code), 20113);
    EXPECT_EQ(TakeOver(issuedMeanwhile), 20000);
    EXPECT_FALSE(HasAccess());
}

TEST_F(ServerAccounts, TheIssuerCanTakeBackAnInterruptedHandOff) {
    Register();
    std::string code = IssueCode();
    SwitchDevice("new");
    ASSERT_EQ(TakeOver(code), 0);

    SwitchDevice("data");
    // A code has to work as a player might type it, here in lower case and with a space after the
    // eighth character.
    std::ranges::transform(code, code.begin(), tolower);
    EXPECT_EQ(TakeOver(code.insert(8, " ")), 0);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(LogIn(), 0);
    SwitchDevice("new");
    EXPECT_FALSE(HasAccess());
}

TEST_F(ServerAccounts, NoSecretIsStoredInTheClear) {
    Register();
    ASSERT_EQ(Rename("a name to find"), 0);
    const std::string code = IssueCode();
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder / "server")) stored += ReadFile(file).value();

    // Finding the name proves that the files read do hold the account's data. Without it, the
    // search for secrets would also pass on empty contents.
    EXPECT_NE(stored.find("a name to find"), std::string::npos);
    for (const std::string& secret : {code, Store::UUID().value(), Store::SessionId().value()})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

}  // namespace
