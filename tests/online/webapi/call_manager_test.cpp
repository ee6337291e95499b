/*
 * Sends one small request at a time through the call manager and checks which code reaches the
 * callback and which dialogs open on the way. Start launches a run and keeps its handle, TimeOut
 * takes the pending request past its limit, and Finish waits for the handle stored last. The codes
 * pile up over all runs of a test, so their order shows which run called back first.
 */
#include "online/webapi/call_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "online/webapi/master_endpoints.h"
#include "scenes/theme/stage.h"
#include "support/online_test.h"

namespace {

using namespace std::chrono_literals;
using namespace velmor::physics::craft::webapi;
using testing::ElementsAre;

const std::string kRetryQuestion = Showing("通信エラーが発生しました。\nリトライしますか？？");

class CallManager : public OnlineTest {
protected:
    struct Caller : Component {};
    struct Options {
        bool retry = true, indicator = true;
    };

    CallManager() { theme::SetUpStage(theme::Behind::Wallpaper); }

    // Each run gets a Caller of its own, so a second Start leaves the first run going. It does
    // replace the stored handle, and Finish then follows the newer run. The endpoint is returned
    // so that a test can dispose of it midway.
    Ref<WebApiBase> Start(Options with) {
        const auto api = WebApiFactory::CreateWebApi<BrixWebApiMasterVersionInfo>();
        const auto record = [this](const auto& answer) { codes.push_back(answer.GetLastErrorCode()); };
        run = Make<Caller>()->StartTask(WebApiCallManager::ExecWebApi(api, with.retry, record, with.indicator));
        return api;
    }
    void Finish() {
        driver->RunUntil([&] { return !run.IsRunning(); }, "the end of the run");
    }
    /// Lets the server receive that many requests in all, and the last one time out.
    void TimeOut(const FakeServer& fake, size_t requests) {
        // The request has to be under way before time is skipped, or the skip wouldn't count
        // against it.
        driver->RunUntil([&] { return fake.Requests().size() == requests; }, "a request");
        driver->Skip(61s);
    }

    TaskHandle run;
    std::vector<int32_t> codes;
};

TEST_F(CallManager, CallsBackOnceTheIndicatorHasClosed) {
    Start({});
    EXPECT_FALSE(DialogManager::IsClose());
    Finish();
    EXPECT_TRUE(DialogManager::IsClose());
    EXPECT_FALSE(log.Contains("GET_LAST_ERROR_CODE"));

    // With the server gone the second call can't connect and ends in 10002, which is also logged,
    // unlike the 0 before it.
    server.reset();
    Start({.indicator = false});
    EXPECT_TRUE(DialogManager::IsClose());
    Finish();
    EXPECT_THAT(codes, ElementsAre(0, 10002));
    EXPECT_TRUE(log.Contains("*** GET_LAST_ERROR_CODE : 10002"));
}

TEST_F(CallManager, ATimeOutAsksWhetherToRetryIfAllowed) {
    FakeServer& fake = UseFakeServer();
    // One silent answer is for the run without retry, two are for the run that retries once and
    // then gives up, and one is for the last run, whose retry meets the real server.
    fake.Script(std::vector<std::string>(4, FakeServer::kNoAnswer));
    Start({.retry = false});
    TimeOut(fake, 1);
    Finish();

    Start({});
    TimeOut(fake, 2);
    driver->Wait(kRetryQuestion);
    Look("retry");
    driver->Tap(Showing("YES"));
    TimeOut(fake, 3);
    driver->Tap(Showing("NO"));
    Finish();

    Start({});
    TimeOut(fake, 4);
    UseRealServer();
    driver->Tap(Showing("YES"));
    Finish();
    EXPECT_THAT(codes, ElementsAre(10001, 10001, 0));
}

TEST_F(CallManager, AQuestionPushedAsideComesBack) {
    FakeServer& fake = UseFakeServer();
    fake.Script({FakeServer::kNoAnswer});
    Start({.indicator = false});
    TimeOut(fake, 1);
    driver->Wait(kRetryQuestion);

    UseRealServer();
    // The first run still waits for its answer here, so the second one calls back first and its 0
    // leads the list.
    Start({});
    Finish();
    driver->Tap(Showing("NO"));
    // The stored handle belongs to the second run, so the first is given a frame to call back
    // instead of being waited for.
    Frames();
    EXPECT_THAT(codes, ElementsAre(0, 10001));
}

TEST_F(CallManager, MaintenanceIsAnnouncedAndEndsTheApp) {
    RestartServer({"--maintenance"});
    Start({});
    driver->Wait(Showing("申し訳ありません。\n現在サーバーメンテナンス中です。"));
    Look("maintenance");
    EXPECT_FALSE(Scenes::IsQuitting());
    driver->Tap(Showing("OK"));
    Finish();
    EXPECT_TRUE(Scenes::IsQuitting());
    EXPECT_THAT(codes, ElementsAre(20001));
}

TEST_F(CallManager, ADestroyedEndpointEndsItsRunQuietly) {
    UseFakeServer().Script({FakeServer::kNoAnswer});
    Start({})->Dispose();
    Finish();
    EXPECT_TRUE(DialogManager::IsClose());
    EXPECT_THAT(codes, ElementsAre());
}

const RegisterScene kStageOnly("CallManagerTest", [] { theme::SetUpStage(theme::Behind::Wallpaper); });

TEST_F(CallManager, TheFirstOneServesLaterScenes) {
    const Ref<WebApiCallManager> first = WebApiCallManager::Instance();
    Scenes::Load("CallManagerTest");
    Frames(2);
    // The reference would be empty if the manager had gone with its scene. The new scene sets up
    // the same stage, yet no second manager may appear.
    ASSERT_TRUE(first);
    EXPECT_THAT(Driver::FindAll("WebApiCallManager"), ElementsAre(first->object()));
}

}  // namespace
