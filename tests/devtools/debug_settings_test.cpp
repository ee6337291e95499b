/*
 * Drives the debug panel, which uploads the craft in the editor to its slot and downloads a craft
 * by its number. Both pass through a question and a report, which Confirm() answers, reads and
 * closes. The constructor leaves a one-part craft open on slot 7, so the tests can tell what an
 * upload stores and what a download replaces.
 */
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/history/history_manager.h"
#include "engine/io/settings.h"
#include "engine/ui/text_field.h"
#include "online/webapi/craft_endpoints.h"
#include "support/menu_test.h"

namespace {

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;
using testing::StartsWith;

class DebugPanel : public MenuTest {
protected:
    /// Opens the panel in the editor, on the empty slot 7.
    DebugPanel() {
        Settings::Set("game.devtools", "true");
        OpenMenu();
        driver->Tap(SlotTarget(7));
        WaitForEditor();
        PartsManager::AddPartsToLoadAsset(PartsManager::GetPartsInformation("140"));
        // The edit also gives the undo history an entry, which the download test needs to see
        // whether history is kept or emptied.
        driver->RunUntil(HistoryManager::IsEdited, "the part");
        TapAll({"PushButtonGoal", "ShowDebugSettings"});
    }

    /// Answers the question with YES and the report with OK; gives the report.
    std::string Confirm() {
        driver->Tap(Showing("YES"));
        driver->RunUntil([] { return Shows("DialogCommon") && Shows(Showing("OK")); }, "the report");
        // Read before OK is tapped, since the dialog closes with it.
        const std::string report = TextOf("m_Text");
        driver->Tap(Showing("OK"));
        driver->Wait("PushDebugCraftDataUpLoad");
        return report;
    }
    std::string Download(int64_t id) {
        driver->Fill("m_CraftIDInput", std::to_string(id));
        driver->Tap("PushDebugCraftDataDownLoad");
        return Confirm();
    }
};

TEST_F(DebugPanel, UploadsIntoTheSlotAfterAskingAndComesBack) {
    // Answering NO first shows that declining leads back to a panel whose button still works.
    TapAll({"PushDebugCraftDataUpLoad", Showing("NO"), "PushDebugCraftDataUpLoad"});
    const std::string report = Confirm(), success = "成功しました。\nクラフトID：";
    ASSERT_THAT(report, StartsWith(success));
    Look("debug_after_upload");

    const Document stored = Stored(7);
    ASSERT_EQ(stored->PartsList().size(), 1u);
    EXPECT_EQ(stored->PartsList()[0]->Uuid(), "140");
    // The number follows the fixed opening of the report, so cutting off success.size() bytes
    // leaves the digits for stoi.
    const auto thumbnail = Call<BrixWebApiGetThumbnailLarge>(
        [&](auto& request) { request.CraftID = std::stoi(report.substr(success.size())); });
    EXPECT_EQ(thumbnail.Thumbnail->ImageWidth(), 324);

    EXPECT_EQ(Driver::FindAll("DebugSettingsUI").size(), 1u);
    TapAll({"m_DebugmRigidBodySleep", "ShowDebugSettings", "PushButtonClose"});
    WaitForNoDialog();
    EXPECT_TRUE(PartsManager::IsStartRigidBodySleep());
    EXPECT_FALSE(Shows("DebugSettingsUI"));
}

TEST_F(DebugPanel, DownloadsOnlyACraftThatExists) {
    const int64_t id = Store(2, Progress::Saved);
    // 2147483648 is one more than a signed 32-bit integer holds; like the other two texts it is
    // refused before any question appears.
    for (const char* text : {"12x", "2147483648", "1.5"}) {
        driver->Fill("m_CraftIDInput", text);
        driver->Tap("PushDebugCraftDataDownLoad");
        Frames(20);
        EXPECT_FALSE(Shows("DialogCommon")) << text;
    }

    const int undoPlace = HistoryManager::HistoryIndex();
    ASSERT_GE(undoPlace, 0);
    EXPECT_THAT(Download(id + 1), StartsWith("失敗しました。\nエラーコード："));
    EXPECT_EQ(PartsManager::TopLevelParts().at(0)->Uuid(), "140");
    EXPECT_EQ(HistoryManager::HistoryIndex(), undoPlace);

    // Set by hand so that the check below has something to catch: a successful download must reset
    // the cleared state along with the undo history.
    GoalManager::SetIsCleared(true);
    EXPECT_EQ(Download(id), "成功しました。");
    EXPECT_EQ(PartsManager::TopLevelParts().at(0)->object()->Name(), "ball");
    EXPECT_EQ(HistoryManager::HistoryIndex(), -1);
    EXPECT_FALSE(GoalManager::IsCleared());
    EXPECT_TRUE(Shows(Showing("すべてのターゲットが\n下の壁に触れたらクリア")));
}

}  // namespace
