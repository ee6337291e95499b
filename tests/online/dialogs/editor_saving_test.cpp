/*
 * Drives the craft editor by taps and checks what a save, a way out or an upload leaves behind.
 * The fixture's helpers open a slot, add a part or load a ready craft, then save or leave, and
 * each of them waits or taps so that the next step finds the dialog it needs. The outcome is read
 * in two places: Slot gives the record that the menu holds, Stored the craft that the slot holds
 * on the server. Tests that need a refusal switch to a fake server with scripted answers, which
 * are used up in the order of the requests.
 */
#include "app/dialogs/dialog_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "editor/craft_bgm_manager.h"
#include "editor/history/history_manager.h"
#include "engine/render/texture.h"
#include "online/connectors/craft_data_connect_loader.h"
#include "support/menu_test.h"

namespace {

using namespace velmor::physics::craft;
using testing::ElementsAre;

const std::string kBanned = Showing("その言葉は使えません！");

// The word checks read parts_text, so a craft built from these parts has something that can be
// refused.
PartOf TextPart(const char* name, const char* text) { return PartOf(name, "241", {-3, 2}).Set("parts_text", text); }

class EditorSaving : public MenuTest {
protected:
    void OpenEmptySlot(int32_t slot) {
        OpenMenu();
        driver->Tap(SlotTarget(slot));
        WaitForEditor();
    }
    void Edit(int32_t slot) {
        TapAll({SlotTarget(slot), "PushGotoCraft"});
        WaitForEditor();
    }
    // The part is loaded over several frames, so this returns only when the count has grown and
    // the history reports an edit. Saving or leaving earlier would act on the craft without the
    // part.
    void AddPart() {
        const size_t before = PartsManager::TopLevelParts().size();
        PartsManager::AddPartsToLoadAsset(PartsManager::GetPartsInformation("1"));
        driver->RunUntil([&] { return PartsManager::TopLevelParts().size() > before && HistoryManager::IsEdited(); });
        WaitForNoDialog();
    }
    // LoadCraftPartsList takes no argument and works from what the two calls before it have set,
    // so the mode and the craft have to be in place first.
    void Load(Document craft) {
        CraftStateManager::SetPlayMode(PLAY_MODE::LOAD_CRAFT);
        PhysicsPersonalManager::UpDateEditData(std::move(craft));
        PartsManager::LoadCraftPartsList();
        WaitForEditor();
    }
    void Save() { TapAll({"PushButtonGoal", Showing("クラフトを保存"), "PushSave"}); }
    void Leave() { driver->Tap(Showing("メニュー")); }
};

TEST_F(EditorSaving, ASavedCraftComesBackWithItsThumbnailAndMusic) {
    OpenEmptySlot(3);
    const std::string track = CraftBGMManager::Instance()->GetList().back()->uuid;
    // If the chosen track were already playing, the comparison at the end would hold even when a
    // save lost the music.
    ASSERT_NE(track, CraftBGMManager::Instance()->currentBGMUuid);
    CraftBGMManager::ParseFromJSON({{"uuid", track}});
    driver->RunUntil([&] { return CraftBGMManager::Instance()->currentAudio->uuid == track; }, "the music");
    // The second round saves over a slot that the first has just filled. One part is added per
    // round, which makes the two parts expected after reopening.
    for (int saves = 0; saves < 2; ++saves) {
        AddPart();
        Save();
        driver->Wait(Showing("保存しました"));
        driver->Tap("PushButtonOk");
    }
    Leave();
    WaitForMenu();
    ASSERT_TRUE(Slot(3)->SlotData());
    // The menu's picture is 162 wide, and the large one stored with the craft is twice that, 324.
    EXPECT_EQ(Slot(3)->SlotData()->Thumbnail->ImageWidth(), 162);
    EXPECT_EQ(ThumbnailData(Stored(3)->ThumbnailLearge()).ImageWidth(), 324);

    Edit(3);
    EXPECT_EQ(PartsManager::TopLevelParts().size(), 2);
    EXPECT_EQ(CraftBGMManager::Instance()->currentBGMUuid, track);
}

TEST_F(EditorSaving, LeavingSavesOnlyWhenAskedTo) {
    Store(1, Progress::Cleared);
    OpenMenu();
    // The round that discards has to come first: the craft then still has its 1 part when the
    // second round adds another and saves 2. Saving a changed craft also takes its cleared mark
    // away, which is why the flag is expected just where parts is 1.
    for (const auto [choice, parts] : {std::pair{"PushNotSaveReturn", 1}, {"PushSaveReturn", 2}}) {
        Edit(1);
        AddPart();
        Leave();
        // Cancelling has to lead back to the editor with the question closed, or the second Leave
        // could not bring it up again.
        driver->Tap("PushCancel");
        Leave();
        driver->Tap(choice);
        WaitForMenu();
        EXPECT_EQ(Stored(1)->PartsNum(), parts) << choice;
        EXPECT_EQ(Slot(1)->SlotData()->ClearFlag, parts == 1) << choice;
        EXPECT_EQ(Slot(1)->SlotData()->Title, "題") << choice;
    }
}

TEST_F(EditorSaving, AClearedTestPlayLeadsToPublishing) {
    OpenEmptySlot(2);
    // This craft reaches its goal without input, so starting the test play is enough to arrive at
    // the question that PushYes answers.
    Load(SelfClearingCraft({TextPart("hint", "おちるよ")}));
    TapAll({"PushButtonPhysicsMode", "PushYes"});
    driver->Fill("m_EditTitle", "仮の題");
    // Going on and back again shows that the title can still be replaced. The second one must win
    // in the uploaded record.
    TapAll({"PushNext", "PushPrev"});
    driver->Fill("m_EditTitle", "本当の題");
    driver->Choose("m_Tag", "アート");
    driver->Fill("m_EditComment", "ひとこと");
    driver->Tap("PushNext");
    EXPECT_EQ(TextOf("m_ConfSlotID"), "002");
    TapAll({"PushUpload", "PushClose"});
    const int64_t uploaded = CraftDataConnectLoader::LastUploadCraftID();
    driver->Tap("PuchClose");
    WaitForMenu();

    const CraftSlotData& slot = *Slot(2)->SlotData();
    EXPECT_TRUE(slot.PublicFlag && slot.ClearFlag);
    // The 4 is the ID of the tag chosen by its caption above. The craft ID must be the one that
    // the upload reported, which ties the menu's record to the craft just sent.
    EXPECT_EQ(std::tie(slot.CraftID, slot.Title, slot.CategoryTagID, slot.Description),
              std::tuple(uploaded, "本当の題", 4, "ひとこと"));
    EXPECT_EQ(slot.Thumbnail->ImageHeight(), 128);
}

TEST_F(EditorSaving, ChecksTextsInOrderUpToTheFirstBannedOne) {
    OpenEmptySlot(1);
    // Two levels of groups show that the check goes into a group before it moves on to the next
    // part: a, then b and c inside outer and inner, then d. The box has no text and causes no
    // request.
    const auto inner = PartOf::Group("inner", {}, {TextPart("b", "二"), TextPart("c", "三")});
    PhysicsPersonalManager::UpDateEditData(
        CraftOf({TextPart("a", "一"), PartOf::Group("outer", {}, {inner, PartOf("box", "1")}), TextPart("d", "四")}));
    FakeServer& fake = UseFakeServer();
    // Two texts pass and the third is refused with 20400, the code for a banned word. With 三
    // refused, 四 must not be sent, so three answers are enough.
    fake.Script({Answer(), Answer(), Refusal(20400)});
    // The callback is what runs when no text is refused, so reaching it is a failure here.
    CraftDataConnectLoader::StartCheckNgword([] { ADD_FAILURE() << "went on after a banned word"; });
    driver->Wait(kBanned);

    std::vector<std::string> sent;
    for (const auto& request : fake.Requests()) sent.push_back(request.body["text"]);
    EXPECT_THAT(sent, ElementsAre("一", "二", "三"));
}

TEST_F(EditorSaving, ABannedTextPartIsNotSaved) {
    OpenEmptySlot(1);
    Load(CraftOf({TextPart("rude", "くたばれ")}));
    AddPart();
    Save();
    driver->Wait(kBanned);
    driver->Tap("PushButtonOk");
    WaitForNoDialog();
    // The refusal must not count as a save: the history still reports an edit, and the slot still
    // has 0 parts.
    EXPECT_TRUE(HistoryManager::IsEdited());
    EXPECT_EQ(Stored(1)->PartsNum(), 0);
}

TEST_F(EditorSaving, TellsWhyAnUploadFailed) {
    OpenEmptySlot(1);
    Load(SelfClearingCraft());
    // Each row pairs a result code with its message and says whether the failure callback runs. It
    // does for 20002, while 20300 and 20400 end with their own message and leave the callback
    // alone.
    const struct {
        int code;
        const char* message;
        bool runsFailAfter;
    } cases[] = {{20300, "配置されているパーツの数が\n上限を超えています。\nパーツ数を減らしてください。", false},
                 {20002, "アップロードに失敗しました。", true},
                 {20400, "その言葉は使えません！", false}};
    for (const auto [code, message, runsFailAfter] : cases) {
        UseFakeServer().Script({Refusal(code)});
        bool failed = false;
        CraftDataConnectLoader::StartUploadCraftDataBeforeCheckAlreadyUpload(
            false, [] { ADD_FAILURE(); }, [&] { failed = true; }, true);
        driver->Wait(Showing(message));
        driver->Tap("PushButtonOk");
        // The flag is read after the message has been acknowledged, so a callback that waits for
        // the button is counted too.
        EXPECT_EQ(failed, runsFailAfter) << code;
        EXPECT_EQ(CraftDataConnectLoader::LastUploadCraftID(), -1);
    }
    // After the last refusal the player is back at the upload question and can try again.
    driver->Wait("DialogCheckUpload");
}

TEST_F(EditorSaving, TheEmptyEditorAfterAFailedDownloadCannotReplaceTheCraft) {
    Store(1, Progress::Cleared);
    OpenMenu();
    // One refusal is enough for the download. The editor then opens without the stored craft, and
    // saving from there would overwrite it with an empty one.
    UseFakeServer().Script({Refusal(20002)});
    TapAll({SlotTarget(1), "PushGotoCraft"});
    driver->Wait(Showing("クラフトデータのダウンロードに\n失敗しました"));
    driver->Tap("PushButtonOk");
    WaitForEditor();

    // The save must meet the server that holds the craft, since the script has no answer left for
    // it.
    UseRealServer();
    Save();
    driver->Wait(Showing("このスロットには既に問題が作られています。\n別のスロットを選択して下さい。"));
    EXPECT_EQ(Stored(1)->PartsNum(), 1);
}

TEST_F(EditorSaving, AHalfBuiltCraftIsNeverUploaded) {
    // The part with ID 99999 cannot be loaded, so the editor holds less than the slot does. The
    // stored craft counts 2 parts, this one and the one of the self-clearing craft, and must still
    // do so at the end.
    Store(1, Progress::Saved, SelfClearingCraft({PartOf("unknown", "99999")}));
    OpenMenu();
    TapAll({SlotTarget(1), "PushGotoCraft"});
    driver->Wait("DialogCommon");
    // The question about leaving is opened directly, as a message is still on the screen and
    // covers the usual way to it.
    DialogManager::StartDialogCheckReturn();
    driver->Tap("PushSaveReturn");
    driver->Wait(Showing("クラフトを最後まで読み込めていないため、\n保存できません。"));
    EXPECT_EQ(Stored(1)->PartsNum(), 2);
}

}  // namespace
