/*
 * Runs the title scene on scripted answers, which a fake server gives out one per request in
 * order. A start-up signs in, then asks for the version, the content address, the category tags
 * and the profile. Taking over an account with a code puts its own requests in front of that
 * chain, and an unfinished take-over can add one more inside it. The scripts and the expected
 * paths mirror this order, so a change to the start-up has to be made in both.
 */
#include "app/state/game_data.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "online/webapi/preference.h"
#include "shell/title/rule_consent.h"
#include "shell/title/title_manager.h"
#include "support/online_test.h"

namespace {

using Identity = velmor::physics::craft::webapi::BrixWebApiPreference;
using testing::ElementsAre;
using Script = std::vector<std::string>;

// Takes bare JSON members without braces. Passing "a":1 gives an answer with status_code,
// session_id and a, while an empty argument also drops the comma.
std::string Ok(std::string_view keys = "") {
    return fmt::format(R"({{"status_code":0,"session_id":"s"{}{}}})", keys.empty() ? "" : ",", keys);
}
std::string Failure(int code) { return fmt::format(R"({{"status_code":{}}})", code); }
std::string Version(int announce) {
    return Ok(fmt::format(R"("review_mode_flag":0,"announce_update_flag":{},"show_mirrative_flag":0)", announce));
}
// Answers both a sign-in and a take-over. Its values match the identity that other tests store
// beforehand, so a sign-in changes nothing.
const std::string kIdentity = Ok(R"("uu_id":"secret","user_id":7,"display_id":"007")");

class TitleTest : public OnlineTest {
protected:
    /// The answers to a start-up that signs in.
    Script Answers(int announce = 0) const {
        // The base address leads to the real local server, since only the API calls go to the fake
        // one.
        return {kIdentity, Version(announce), Ok(fmt::format(R"("base_url":"{}/content")", server->Origin())),
                Ok(R"("tag_data_list_count":0,"tag_data_list":[])"), Ok(R"("user_data":{"name":"なまえ"})")};
    }
    FakeServer& StartWith(const Script& script) {
        FakeServer& fake = UseFakeServer();
        // The script has to be in place before the scene loads, because the scene may send its
        // first request at once.
        fake.Script(script);
        Scenes::Load(TitleManager::kScene);
        return fake;
    }
    /// From the `first` request on.
    static Script PathsOf(const FakeServer& fake, size_t first = 0) {
        Script paths;
        for (const auto& request : fake.Requests()) paths.push_back(request.path);
        paths.erase(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(first));
        return paths;
    }
    void SendCode() {
        driver->Fill("m_CodeInput", "CODE");
        driver->Tap("PushButtonSend");
    }
};

TEST_F(TitleTest, AFailedStepOffersOnlyToQuitAndNothingFollowsIt) {
    size_t requests = 0;
    for (size_t failing = 0; failing < Answers().size(); ++failing) {
        Restart();
        Identity::SetIdentity(7, "secret", "007");
        Script script = Answers();
        // Keeps the answers before the failing step and ends with the failure. For failing = 2
        // that is two successes and one refusal.
        script.resize(failing);
        script.push_back(Failure(20002));
        const FakeServer& fake = StartWith(script);

        driver->Wait(Showing("アプリ終了"));
        driver->Tap(Showing("OK"));
        driver->RunUntil(Scenes::IsQuitting);
        // The fake server goes on counting across restarts, so the expected total grows by 1, then
        // 2, then 3 and so on: 1, 3, 6, 10, 15.
        EXPECT_EQ(fake.Requests().size(), requests += script.size()) << failing;
        EXPECT_FALSE(Object::Find("GotoMainMenu"));
    }
}

TEST_F(TitleTest, AnUpdateCanBePutOffAndAFailedDownloadIsRepeated) {
    Identity::SetIdentity(7, "secret", "007");
    Script script = Answers(1);
    // Points the content address at a path with nothing to download, while the API answers still
    // succeed.
    script[2] = Ok(fmt::format(R"("base_url":"{}/nothing")", server->Origin()));
    StartWith(script);
    driver->Tap(Showing("後で"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver->Wait(Showing("通信エラー"));
        driver->Tap(Showing("OK"));
        // Waits until the notice has gone. Otherwise the next round could find the same notice
        // again and prove no second attempt.
        driver->RunUntil([] { return Driver::FindAll(Showing("通信エラー")).empty(); });
    }
    log.Clear();
    Restart();

    Settings::Set("links.store", "https://store.test/brix");
    // Two answers are enough, because choosing the update ends the app before the content address
    // is requested.
    StartWith({kIdentity, Version(1)});
    driver->Tap(Showing("更新する"));
    driver->RunUntil(Scenes::IsQuitting);
    EXPECT_THAT(driver->OpenedLinks(), ElementsAre("https://store.test/brix"));
}

TEST_F(TitleTest, ATakeOverThatCouldNotBeFinishedKeepsTheAccount) {
    // A device that has issued a code gives up the account that the code is for. Only a server that answered is asked
    // again at the next start. In maintenance the notice ends the app, and that next start is the player's own.
    const struct {
        const char* device;
        bool hasIssued;
        std::string finishing;
        bool isAskedAgain;
    } cases[] = {{"new", false, Failure(20002), true},
                 {"issuer", true, Failure(20002), true},
                 {"maintenance", false, Failure(20001), true},
                 {"offline", false, FakeServer::kCutOff, false}};
    for (const auto& [device, hasIssued, finishing, isAskedAgain] : cases) {
        SCOPED_TRACE(device);
        SwitchDevice(device);
        if (hasIssued) {
            Identity::SetIdentity(3, "old secret", "003");
            GameData::SetTransferId("ISSUED");
        }
        const bool isMaintenance = finishing == Failure(20001);
        // The first answer refuses the code, the second accepts it and the third is the outcome of
        // finishing.
        Script script{Failure(20000), kIdentity, finishing}, startUp = Answers();
        // Two places before the end is after the content address and before the category tags,
        // which is where the pending request is sent again. The expected paths below get their
        // extra entry at the same place.
        if (isAskedAgain) startUp.insert(startUp.end() - 2, Ok());
        if (!isMaintenance) script.insert(script.end(), startUp.begin(), startUp.end());
        // Requests from earlier cases are still in the list, so only those after this count belong
        // to the current case.
        const size_t earlier = UseFakeServer().Requests().size();
        const FakeServer& fake = StartWith(script);

        SendCode();
        driver->Wait(Showing("無効な引き継ぎコードです"));
        driver->Tap(Showing("とじる"));
        SendCode();
        if (isMaintenance) {
            driver->Wait(Showing("申し訳ありません。\n現在サーバーメンテナンス中です。"));
            driver->Tap(Showing("OK"));
            driver->RunUntil(Scenes::IsQuitting);
            Restart();
            // After maintenance has ended the app, the start-up answers serve this second start.
            // The requests of both starts together must equal those of a case that never stopped.
            StartWith(startUp);
        }
        driver->Tap(Showing("OK"));
        driver->Tap("GotoMainMenu");
        driver->Wait("m_PageCraft");

        Script paths{"/user/executehandoff", "/user/executehandoff",       "/user/finishhandoff", "/user/login",
                     "/master/versioninfo",  "/master/assetbundlebaseurl", "/master/categorytag", "/user/craftdata"};
        if (isAskedAgain) paths.insert(paths.end() - 2, "/user/finishhandoff");
        EXPECT_EQ(PathsOf(fake, earlier), paths);
        EXPECT_EQ(Identity::UUID(), "secret");
        EXPECT_TRUE(RuleConsent::IsGiven());
        // The issuer had a code stored, and it belonged to the account just given up, so it must
        // not remain.
        EXPECT_EQ(GameData::TransferId(), "");
    }
}

TEST_F(TitleTest, RetryingAHandOffDoesNotRegisterANewAccountMeanwhile) {
    const FakeServer& fake = StartWith({FakeServer::kNoAnswer, FakeServer::kNoAnswer});
    SendCode();
    driver->RunUntil([&] { return fake.Requests().size() == 1; });
    // Moves the clock past the wait for an answer, which brings up the offer to try again.
    driver->Skip(std::chrono::seconds(61));
    driver->Tap(Showing("YES"));
    driver->RunUntil([&] { return fake.Requests().size() == 2; });
    // Leaves time for a stray request, such as one that registers an account, to show up before
    // the paths are compared.
    Frames(30);
    EXPECT_THAT(PathsOf(fake), ElementsAre("/user/executehandoff", "/user/executehandoff"));
}

TEST_F(TitleTest, AnUnreadablePendingRequestIsSkipped) {
    Identity::SetIdentity(7, "secret", "007");
    // Not a value that can be read as a request. The script holds no answer for finishing a
    // hand-off, so the start-up has to go on without sending one.
    Identity::SetStrictStringToPrefs(GameData::FINISH_HANDOFF, "%%%");
    StartWith(Answers());
    driver->Tap(Showing("OK"));
    driver->Wait("GotoMainMenu");
}

TEST_F(TitleTest, OnlyAStoredTrueIsConsent) {
    // Where the separator __<ND>__ occurs, the part after the first one counts: a leading True
    // followed by False is no consent. Without a separator the whole text is the value. Case is
    // ignored, and empty text or another word means no.
    const std::pair<const char*, bool> cases[] = {
        {"", false},           {"True", true}, {"id__<ND>__tRUE__<ND>__x", true}, {"True__<ND>__False", false},
        {"id__<ND>__", false}, {"yes", false}};
    for (const auto& [stored, isGiven] : cases) {
        Preferences::SetString("isRuleConsent", stored);
        EXPECT_EQ(RuleConsent::IsGiven(), isGiven) << stored;
    }
}

}  // namespace
