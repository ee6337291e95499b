/*
 * Exercises the game's side of its platform calls: device queries, sharing, links, native texts,
 * cloud records and advertisements. Most tests replace or initialize a bridge, call it, and read
 * the effect back from the log, the preferences, the clipboard or the driver's list of opened
 * links. One test goes further and lets the links run a real opener process, a script that it puts
 * on the search path itself. Work that spans frames moves only while the test runs frames, so such
 * results are checked after Frames or RunUntil.
 */
#include <sys/wait.h>

#include "app/bridges/cloud_data_manager.h"
#include "app/bridges/device_utility.h"
#include "app/bridges/interstitial_ad.h"
#include "app/bridges/reward_ad.h"
#include "app/bridges/sns_manager.h"
#include "app/bridges/system_language_manager.h"
#include "app/bridges/utility_plugin.h"
#include "engine/core/paths.h"
#include "engine/input/text_input.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "platform/links.h"
#include "support/engine_test.h"

namespace {

using karst::vantaplugin::device::DeviceUtility;
using platform::Links;
using platform::Plugins;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using velmor::icloud::iCloudVantaBridge;
using TextIndex = SystemLanguageManager::TextIndex;

using BridgesTest = EngineTest;

// Changes only the locale and inherits every other answer from Plugins. An empty locale makes the
// call throw, so the same type plays a failing device and a device of a given language.
struct Device : Plugins {
    explicit Device(std::string locale) : locale(std::move(locale)) {}
    std::string getLocale() override { return locale.empty() ? throw std::runtime_error("no locale") : locale; }
    std::string locale;
};

TEST_F(BridgesTest, AFailingDeviceCallFallsBackAndLeavesTheOthersAlone) {
    Plugins::Replace(std::make_unique<Device>(""));
    const DeviceUtility& device = DeviceUtility::Instance();
    EXPECT_EQ(device.GetLocale(), "en_US");
    // The fallback message comes first and the text of the exception second; ElementsAre accepts
    // no further error.
    EXPECT_THAT(log.Errors(), ElementsAre("cannot get device's locale. return 'en_US'", "no locale"));
    log.Clear();
    EXPECT_THAT(device.GetOSVersion(), HasSubstr("Linux"));
    EXPECT_THAT(device.GetAppVersionName(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(BridgesTest, NothingReachesAPluginBeforeInitialize) {
    // This request is dropped, not kept for later: IsAccessTwitter is still false after
    // Initialize, whereas the next test asks after Initialize and gets true.
    SNSManager::OAuthRequest();
    SNSManager::PostLine("text");
    SNSManager::AlertView("title", "message");
    UtilityPlugin::CopyClipBoard("code");
    EXPECT_EQ(UtilityPlugin::GetApplicationVersionName(), "");
    SNSManager::Initialize();
    EXPECT_FALSE(SNSManager::IsAccessTwitter());
    EXPECT_THAT(driver->OpenedLinks(), IsEmpty());
    EXPECT_THAT(Object::Roots(), IsEmpty());
    EXPECT_EQ(Clipboard::Text(), "");

    // The two bridges are initialized separately, and the copy made before this call has left the
    // clipboard empty.
    UtilityPlugin::Initialize();
    UtilityPlugin::CopyClipBoard("code");
    EXPECT_EQ(Clipboard::Text(), "code");
}

TEST_F(BridgesTest, PostsAndMailOpenWithTheirTextEscaped) {
    Settings::Set("share.twitter", "https://t.test/?text=");
    SNSManager::Initialize();
    SNSManager::OAuthRequest();
    EXPECT_TRUE(SNSManager::IsAccessTwitter());
    SNSManager::PostTweet("線 #brix&x", "picture", "_j");
    SNSManager::SendFeedback("[Brix]", "help@brix.test", "a\nb");
    // Escaping works on UTF-8 bytes, so the one character 線 becomes %E7%B7%9A. A bare & or # would
    // end the text parameter early, and the space becomes %20, not a plus sign.
    EXPECT_THAT(driver->OpenedLinks(), ElementsAre("https://t.test/?text=%E7%B7%9A%20%23brix%26x",
                                                   "mailto:help@brix.test?subject=%5BBrix%5D&body=a%0Ab"));

    // The test does not know the name under which the picture is stored, so it takes the first
    // entry of the folder and then expects the toast to name that path.
    const auto picture = std::filesystem::directory_iterator(Paths::Data() / "pictures")->path();
    EXPECT_EQ(ReadFile(picture), "picture");
    EXPECT_THAT(*Driver::TextOf(*Object::Find("Toast")), HasSubstr(picture.string()));
}

TEST_F(BridgesTest, OnlyTheGamesKindsOfLinkAreOpened) {
    Settings::Set("server.url", "https://host:8443/brixsrv/");
    Links::OpenSetting("links.terms");
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:x", "/bin/sh", ""}) Links::Open(refused);
    // The page is on the server's host and port but not below its path /brixsrv/. Exactly one
    // opened link also proves that none of the refused ones got through.
    EXPECT_THAT(driver->OpenedLinks(), ElementsAre("https://host:8443/pages/terms.html"));

    Frames();
    // Equal lists mean that every toast carries this message, but two empty lists would be equal
    // too, hence the check that a toast exists.
    EXPECT_EQ(Driver::FindAll("Toast"), Driver::FindAll(Showing("リンク先が設定されていません。")));
    EXPECT_TRUE(Object::Find("Toast"));
    Frames(300);
    EXPECT_FALSE(Object::Find("Toast"));
}

TEST_F(BridgesTest, ALinkThatTheDesktopCannotOpenSaysSo) {
    // The opener is a script written anew for each case, asked receives what it was called with,
    // and the appearance of mayEnd lets a waiting script finish.
    const std::filesystem::path tools = folder / "tools", opener = tools / "xdg-open", asked = folder / "asked",
                                mayEnd = folder / "may-end";
    std::filesystem::create_directory(tools);
    // Copied into a string because setenv may invalidate what getenv returned; the copy is needed
    // for the slow script and for the restoration at the end.
    const std::string path = std::getenv("PATH");
    // With only this folder on the path, no xdg-open of the host can be found. The scripts name
    // /bin/sh in full, and the one that needs sleep sets the old path again for itself.
    setenv("PATH", tools.c_str(), 1);
    // Stands for the desktop's own variables, such as DISPLAY, without which the opener can reach no browser.
    setenv("BRIX_DESKTOP", "here", 1);
    Links::SetOpener(Links::OpenWithSystem);
    // A shell would split this address at & and the space and would run the part in $( ). It has
    // to reach the opener as one unchanged argument.
    const std::string url = "https://brix.test/?a=1&b=$(touch x) c";
    // An opener that fails once the test lets it, as one that waits for a browser may, and within 20 s anyway.
    const std::string failsLater =
        fmt::format("PATH='{}'\ni=0\nwhile [ ! -e '{}' ] && [ $i -lt 1000 ]; do sleep 0.02; i=$((i + 1)); done\nexit 3",
                    path, mayEnd.string());
    const struct {
        std::string script;
        // The frames that the game runs before the opener ends, and how long each is.
        int frames;
        // 120 frames at 60 a second are 2 s, while 110 frames of 100 ms are 11 s. The failure is
        // reported after the former and no longer after the latter, although that has fewer
        // frames, so a limit counted in frames could not pass both rows.
        Duration frame;
        // Whether the player must be told that the link did not open.
        bool refused;
    } cases[] = {
        {"", 0, kFrameDuration, true},
        {"exit 3", 0, kFrameDuration, true},
        {fmt::format("printf '%s\\n%s' \"$1\" \"$BRIX_DESKTOP\" > {}", asked.string()), 0, kFrameDuration, false},
        // The game goes on meanwhile, and the patience is in seconds, however many frames they hold.
        {failsLater, 120, kFrameDuration, true},
        {failsLater, 110, std::chrono::milliseconds(100), false}};

    for (const auto& row : cases) {
        const auto& [script, frames, frame, refused] = row;
        SCOPED_TRACE(fmt::format("case {}", &row - cases));
        std::filesystem::remove(opener);
        // A file left by the case before would let the slow opener end at once.
        std::filesystem::remove(mayEnd);
        // An empty script leaves the folder without any opener, which is the case of a desktop
        // that has none.
        if (!script.empty()) {
            ASSERT_TRUE(WriteFileAtomically(opener, "#!/bin/sh\n" + script + "\n", 0755));
        }
        Links::Open(url);
        for (int count = 0; count < frames; ++count) {
            // Frames adds one normal frame itself, so only the remainder is skipped: nothing for
            // normal frames, about 83 ms for those of 100 ms.
            driver->Skip(frame - kFrameDuration);
            Frames();
        }
        if (frames > 0) EXPECT_THAT(Driver::FindAll("Toast"), IsEmpty()) << "before the opener ends";
        ASSERT_TRUE(WriteFileAtomically(mayEnd, ""));
        // The game hears of the opener's end in the frame after it.
        siginfo_t ended{};
        // WNOWAIT leaves the ended child waitable, so the game can still collect its exit status;
        // without it the test would take that status away. If there is no child, the call returns
        // at once.
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        Frames();
        EXPECT_EQ(Driver::FindAll(Showing("リンクを開けませんでした。")).size(), refused ? 1u : 0u);
        if (const Ref<Object> toast = Object::Find("Toast")) Destroy(toast);
        Frames();
    }
    // Only the third script writes this file: its first argument, a line break, and the variable
    // inherited from the game.
    EXPECT_EQ(ReadFile(asked), url + "\nhere");
    // The environment belongs to the whole process, so later tests would inherit the changes.
    setenv("PATH", path.c_str(), 1);
    unsetenv("BRIX_DESKTOP");
}

TEST_F(BridgesTest, EveryNativeTextIsThereInEveryLanguageUnderItsNumber) {
    // Chinese depends on the region, as zh_CN and zh_TW differ, and Swedish, for which there are
    // no texts, gets the English ones.
    const std::pair<const char*, const char*> languages[] = {
        {"ja_JP", "とじる"},    {"en_GB", "Close"},  {"fr_FR", "Fermer"}, {"it_IT", "Chiudi"},
        {"de_DE", "Schließen"}, {"es_ES", "Cerrar"}, {"pt_BR", "Fechar"}, {"zh_CN", "关闭"},
        {"zh_TW", "關閉"},      {"ko_KR", "닫기"},   {"sv_SE", "Close"}};
    for (const auto& [locale, close] : languages) {
        Plugins::Replace(std::make_unique<Device>(locale));
        const TaskHandle load = SystemLanguageManager::instance()->StartTask(SystemLanguageManager::InitData());
        driver->RunUntil([&] { return !load.IsRunning(); });

        EXPECT_EQ(SystemLanguageManager::GetText(TextIndex::ERROR), "Error");
        EXPECT_EQ(SystemLanguageManager::GetText(TextIndex::CLOSE), close);
        // Numbers 1 to 42 must have a text in each language and 43 must have none, so a text added
        // or lost in one language shows up here.
        for (int number = 1; number <= 43; ++number)
            EXPECT_EQ(SystemLanguageManager::GetText(number).empty(), number == 43) << locale << number;
    }
    // The device still says sv_SE from the last pass; the answer is the language fallen back to.
    EXPECT_EQ(SystemLanguageManager::GetDeviceLanguage(), "en_US");
}

TEST_F(BridgesTest, UnreadableNativeTextsAreLoggedAndTheLoadEnds) {
    const auto manager = SystemLanguageManager::instance();
    for (const char* file : {"missing.xml", "settings.toml"}) {
        const TaskHandle load = manager->StartTask(manager->LoadXml(manager->CreateNativeDataPath(file)));
        driver->RunUntil([&] { return !load.IsRunning(); });
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot read the native texts")));
        // The next pass again expects exactly one error.
        log.Clear();
    }
}

TEST_F(BridgesTest, CloudRecordsBecomePreferencesAndBadOnesAreSkipped) {
    const auto manager = Make<iCloudDataManager>();
    manager->stringKeys = {{"name"}, {"blank"}, {"null"}};
    // The second name is the preference to write when it differs from the cloud key. The key best
    // is listed as float and as int, so one record feeds two preferences.
    manager->floatKeys = {{"best", "BestTime"}};
    manager->intKeys = {{"best", "BestScore"}, {"level"}};
    Make<velmor::iCloudResetter>();
    Frames();
    EXPECT_TRUE(log.Contains("ICLOUD CLEAR"));

    Preferences::SetString("other", "kept");
    const auto bridge = iCloudVantaBridge::Instance();
    // <NL> separates records and <ND> separates a key from its value. The record stray has no
    // value, blank has an empty one and null has the text (null), so all three are skipped; of
    // name only abc counts, and rest is dropped. The value 1.5 fits BestTime but cannot be read as
    // the integer BestScore.
    bridge->SendMessage_OnICDidChangeExternallyNotification(
        "stray__<NL>__blank__<ND>____<NL>__null__<ND>__(null)__<NL>__best__<ND>__1.5__<NL>__"
        "name__<ND>__abc__<ND>__rest__<NL>__level__<ND>__12__<NL>__");
    EXPECT_EQ(Preferences::GetString("name"), "abc");
    EXPECT_EQ(Preferences::GetFloat("BestTime"), 1.5f);
    EXPECT_EQ(Preferences::GetInt("level"), 12);
    for (const char* skipped : {"blank", "null", "BestScore"}) EXPECT_FALSE(Preferences::HasKey(skipped)) << skipped;
    EXPECT_TRUE(log.Contains("Can not parse INT data from iCloud. key = best value = 1.5"));

    manager->SendToiCloud();
    // The value is read from BestTime but sent under its cloud key.
    EXPECT_TRUE(log.Contains("!!!! SendToiCloud [Key] : best[Value] : 1.5"));
    bridge->SendMessage_OnICKeyValueStoreAccountChange("");
    // A change of account drops even a preference that no key list names.
    EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST_F(BridgesTest, ACloudRecordInJsonNeedsBothKeysAndReadsAValueThatIsNoTextAsNull) {
    using Record = iCloudVantaBridge::iCloudData;
    const std::optional<Record> record = Record::FromJson(R"({"icd_key":"best","icd_value":12})");
    EXPECT_EQ(record, (Record{"best", std::nullopt}));
    // The round trip holds only if ToJson writes the value's key for a null too, since a record
    // without that key is rejected.
    EXPECT_EQ(Record::FromJson(record->ToJson()), record);
    EXPECT_EQ(Record::FromJson(Record{"name", "abc"}.ToJson()), (Record{"name", "abc"}));
    EXPECT_EQ(Record::FromJson(R"({"icd_key":"best"})"), std::nullopt);
}

TEST_F(BridgesTest, AdvertisementsOnlyLog) {
    using namespace velmor::physics::craft;
    ad::InterstitialAdManager::Instance().Show();
    EXPECT_TRUE(log.Contains("Show Interstitial"));

    // The order matters: the check at the top of the second pass shows that a component meant for
    // iOS measured nothing here, before the Desktop one logs.
    for (const auto platform : {rewardad::RuntimePlatform::iOS, rewardad::RuntimePlatform::Desktop}) {
        EXPECT_FALSE(log.Contains("Start measurement."));
        const Assembly assembly;
        Make<rewardad::RewardAdMeasure>()->activePlatform = {platform};
    }
    EXPECT_TRUE(log.Contains("NullRewardAd Start measurement."));
}

}  // namespace
