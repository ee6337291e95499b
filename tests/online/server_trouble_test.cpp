/*
 * Runs the game against a relay that passes calls to the real server but spoils a chosen one, and
 * checks that the game reports it, loses nothing and can go on. Each test runs once per Trouble.
 * The usual order is to name the path with Spoil, take the steps that cause the call, and sit
 * through the outcome with Suffer. Maintenance always ends the game, so code after Suffer has to
 * look at its result before it goes on tapping.
 */
#include <span>

#include "editor/history/history_manager.h"
#include "online/webapi/preference.h"
#include "shell/title/rule_consent.h"
#include "shell/title/title_manager.h"
#include "support/menu_test.h"

namespace {

using namespace velmor::physics::craft;
using Identity = webapi::BrixWebApiPreference;

constexpr char kQuit[] = "アプリ終了", kNotUploaded[] = "アップロードに失敗しました。";

struct Trouble {
    const char* name;
    const char* answer;
    /// The result code that the game makes of it.
    int code;
};
// The 100xx codes are made by the game itself when no usable answer arrives. The code for
// maintenance is the one that the server's answer carries.
constexpr Trouble kKilled{"Killed", FakeServer::kCutOff, 10002}, kSilent{"Silent", FakeServer::kNoAnswer, 10001},
    kRubbish{"Rubbish", "<html>Please log in</html>", 10003},
    kMaintenance{"Maintenance", R"({"status_code":20001})", 20001};

/// The game talks to the real server through one that spoils a chosen call.
class ServerTrouble : public MenuTest, public testing::WithParamInterface<Trouble> {
protected:
    ServerTrouble() {
        // Consent is given beforehand, so a launch does not stop to ask for it. The relay is a
        // member and thus already set up when this body runs.
        RuleConsent::Give({});
        relay.RelayTo(server->Origin());
    }

    void Launch() {
        Restart();
        Scenes::Load(TitleManager::kScene);
    }
    void StartToMenu() {
        Launch();
        driver->Tap("GotoMainMenu");
        WaitForMenu();
    }
    void Edit(int32_t slot) {
        TapAll({SlotTarget(slot), "PushGotoCraft"});
        WaitForEditor();
    }
    void AddPart() {
        driver->Tap("PushButtonPartsList");
        driver->Wait("PushCloseList");
        // The list can open with folders alone, and then one has to be opened before a part can be
        // tapped.
        if (!Shows("PartsIcon")) driver->Tap("FolderIcon");
        driver->Tap("PartsIcon");
        driver->Wait("SelectActionRotation");
        WaitForEditor();
    }
    void Save() { TapAll({"PushButtonGoal", "Save/PushButtonSave", "PushSave"}); }
    void Acknowledge(const std::string& message) {
        driver->Wait(Showing(message));
        driver->Tap("PushButtonOk");
    }

    // With isCarriedOut the server still does the work and just the answer is spoilt, so the game
    // takes a finished call for a failed one.
    void Spoil(const char* path, bool isCarriedOut = false) { relay.Spoil(path, GetParam().answer, isCarriedOut); }
    /// Lets the spoilt call's time run out, and answers the question that follows.
    void AnswerRetry(const char* choice) {
        // The call has to be under way before the clock is moved on, or the skipped time would not
        // count against it. The 61 seconds outlast the game's limit.
        driver->RunUntil([&] { return !relay.IsSpoiling(); }, "the call");
        driver->Skip(std::chrono::seconds(61));
        driver->Tap(Showing(choice));
    }
    /// Sits through the spoilt call and its message, in which {} is the code. False when it has ended the game.
    bool Suffer(std::string_view message) {
        // Maintenance has its own text whatever the call was. A silent server first brings the
        // question about trying again, and the given message appears once that is declined. An
        // unreadable answer also leaves an error in the log, which has to be announced as
        // expected.
        if (GetParam().code == kMaintenance.code) {
            Acknowledge("申し訳ありません。\n現在サーバーメンテナンス中です。");
        } else {
            if (GetParam().code == kSilent.code) AnswerRetry("NO");
            Acknowledge(fmt::format(fmt::runtime(message), GetParam().code));
        }
        if (GetParam().code == kRubbish.code) ExpectError("Unreadable answer");
        Frames();
        EXPECT_EQ(Scenes::IsQuitting(), GetParam().code == kMaintenance.code || message == kQuit);
        return !Scenes::IsQuitting();
    }

    // The text part gives the word check something to send. With it the craft counts 2 parts, the
    // number that the saving and publishing tests start from.
    static Document WithText() { return SelfClearingCraft({PartOf("hint", "241", {-3, 2}).Set("parts_text", "字")}); }

    FakeServer& relay = UseFakeServer();
};

TEST_P(ServerTrouble, AtStartUp) {
    Store(1, Progress::Saved);
    // Taken before any trouble and compared at the end: a failed start must not make the game
    // create a new account.
    const auto account = Identity::UUID();
    for (const char* path : {"/user/login", "/master/versioninfo", "/master/assetbundlebaseurl", "/master/categorytag",
                             "/user/craftdata"}) {
        SCOPED_TRACE(path);
        Spoil(path);
        Launch();
        Suffer(kQuit);
    }

    Spoil("/craft/craftlist");
    Launch();
    driver->Tap("GotoMainMenu");
    // If the game is still running, switching to another page and back fetches the list again.
    // After maintenance it has to be started anew.
    if (Suffer("リストの取得に失敗しました。"))
        TapAll({"PushOption", "PushCraft"});
    else
        StartToMenu();
    WaitForMenu();
    EXPECT_EQ(Identity::UUID(), account);
    EXPECT_TRUE(Slot(1)->SlotData());
}

TEST_P(ServerTrouble, AtTheFirstStart) {
    const auto sendName = [&] {
        driver->Tap("GotoMainMenu");
        driver->Fill("m_EditName", "名前");
        TapAll({"m_Toggle", "PushButtonStart"});
    };
    SwitchDevice("new");
    Spoil("/user/create");
    Launch();
    driver->Tap("PushButtonClose");
    Suffer(kQuit);
    // No account was made, so no user ID may be kept. The next launch then creates one and fails a
    // step later, at sending the name.
    EXPECT_FALSE(Identity::UserId());

    Spoil("/user/update");
    Launch();
    TapAll({"PushButtonClose", "PushButtonOk"});
    sendName();
    Suffer(kQuit);

    // This time the account exists, so the launch goes straight to the name, which was never
    // accepted.
    Launch();
    sendName();
    WaitForMenu();
}

TEST_P(ServerTrouble, WhileSaving) {
    const std::pair<const char*, const char*> calls[] = {{"/util/ngword", "失敗しました。\nエラーコード：{}"},
                                                         {"/craft/upload2", kNotUploaded}};
    for (const auto& [path, message] : calls) {
        SCOPED_TRACE(path);
        Store(1, Progress::Saved, WithText());
        StartToMenu();
        Edit(1);
        AddPart();
        Spoil(path);
        Save();
        const bool goesOn = Suffer(message);
        // Whichever call failed, the slot still holds the 2 parts it had. The added part is not
        // lost either, since the later save stores 3.
        EXPECT_EQ(Stored(1)->PartsNum(), 2);
        // The game has quit under maintenance. The next round starts it again through StartToMenu.
        if (!goesOn) continue;

        EXPECT_TRUE(HistoryManager::IsEdited());
        Save();
        Acknowledge("保存しました");
        EXPECT_EQ(Stored(1)->PartsNum(), 3);
    }
}

TEST_P(ServerTrouble, AfterAFirstSaveWasStoredButBeforeItWasAnswered) {
    StartToMenu();
    driver->Tap(SlotTarget(1));
    WaitForEditor();
    AddPart();
    // The craft is stored but the game does not learn of it, so its next save meets a slot that is
    // already filled.
    Spoil("/craft/upload2", true);
    Save();
    if (GetParam().code == kSilent.code) {
        AnswerRetry("YES");
        Acknowledge("保存しました");
    } else if (!Suffer(kNotUploaded)) {
        return;
    }
    // The later save must go through as an update of the same craft. It stores 2 parts, the one
    // whose answer was lost and this one, and must not be refused for a slot in use.
    AddPart();
    Save();
    Acknowledge("保存しました");
    EXPECT_EQ(Stored(1)->PartsNum(), 2);
}

TEST_P(ServerTrouble, WhileOpeningACraftWhichTheEmptyEditorThenCannotReplace) {
    Store(1, Progress::Saved);
    StartToMenu();
    Spoil("/craft/downloadownslot");
    TapAll({SlotTarget(1), "PushGotoCraft"});
    if (Suffer("クラフトデータのダウンロードに\n失敗しました")) {
        // A failed upload in between must not make the empty editor pass for the owner of the
        // slot. The save after it still has to be refused.
        Spoil("/craft/upload2");
        Save();
        Suffer(kNotUploaded);
        Save();
        Acknowledge("このスロットには既に問題が作られています。\n別のスロットを選択して下さい。");
    }
    EXPECT_EQ(Stored(1)->PartsNum(), 1);
}

TEST_P(ServerTrouble, WhilePublishing) {
    const struct {
        const char *path, *message;
        bool isInEditor;
        /// The taps that lead up to the call.
        size_t taps;
    } calls[] = {{"/util/ngword", "失敗しました。\nエラーコード：{}", true, 2},
                 {"/craft/upload2", kNotUploaded, true, 4},
                 {"/craft/update", "更新できませんでした{}", false, 3},
                 {"/craft/release", "更新できませんでした{}", false, 3}};
    for (const auto& [path, message, isInEditor, taps] : calls) {
        SCOPED_TRACE(path);
        Store(1, Progress::Cleared, WithText());
        StartToMenu();
        std::vector<const char*> way{"PushYes", "PushNext", "DialogStepUpload/Row/PushUpload"};
        if (isInEditor) {
            Edit(1);
            way.insert(way.begin(), "PushButtonPhysicsMode");
        } else {
            TapAll({SlotTarget(1), "PushUpload"});
        }

        Spoil(path);
        // Stops at the tap that causes the spoilt call. The dialogs return to their start after
        // the message, so the second attempt takes the whole way again.
        for (const char* target : std::span(way).first(taps)) driver->Tap(target);
        if (Suffer(message)) {
            for (const char* target : way) driver->Tap(target);
            driver->Wait("DialogFixedUpload");
        }
        EXPECT_EQ(Stored(1)->PartsNum(), 2);
    }
}

// The empty prefix is allowed by GoogleTest, and the trouble's name becomes the end of each test's
// name.
INSTANTIATE_TEST_SUITE_P(, ServerTrouble, testing::Values(kKilled, kMaintenance, kSilent, kRubbish),
                         [](const auto& test) { return test.param.name; });

}  // namespace
