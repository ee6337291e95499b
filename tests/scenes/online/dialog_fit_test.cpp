/*
 * Walks through the dialogs of the menu, the editor and the upload at three screen sizes, with
 * long texts in them, and checks that their buttons stay on the screen. Each step taps its way to
 * the next dialog from where the last one ended, so the steps cannot be reordered or left out
 * singly. Dialogs off that path are opened directly through the dialog classes.
 */
#include "app/dialogs/dialog_manager.h"
#include "app/state/game_data.h"
#include "craft/resource_paths.h"
#include "online/records/craft_detail_data.h"
#include "support/menu_test.h"

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class OnlineScreens : public MenuTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    OnlineScreens() : MenuTest(GetParam()) {}

    /// Every button in it lies wholly on the screen.
    void Inspect(std::string_view target, std::string_view variant = "") {
        // The areas are read 15 frames after the target appears, not at once. Both corners inside
        // the screen mean that the whole rectangle is. A button that fails is named by its path
        // and the others are still checked.
        const Ref<Object> root = driver->Wait(target);
        Frames(15);
        const Rect screen{{0, 0}, GetParam()};
        for (const Ref<ui::Button>& button : root->GetAllInChildren<ui::Button>()) {
            const Rect rect = button->area()->ScreenRect();
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button->object()->Path();
        }
        // Gives names such as 1280_DialogConfSaved. The variant keeps apart the pictures of a
        // dialog that is looked at more than once.
        Look(fmt::format("{}_{}{}", GetParam().x, target, variant));
    }
    void Step(std::initializer_list<std::string_view> taps, std::string_view dialog, std::string_view variant = "") {
        TapAll(taps);
        Inspect(dialog, variant);
    }
};

TEST_P(OnlineScreens, FitTheScreenWithLongTexts) {
    Store(1, Progress::Saved, SelfClearingCraft({PartOf("slope", "1", {-3, 1}).Fixed().Scale({5, 0.5f}).Angle(-20)}));
    Store(2, Progress::Cleared);
    Store(8, Progress::Public);
    GameData::SetShowMirrativFlag(1);
    OpenMenu();
    Step({SlotTarget(1)}, "DialogConf", "Saved");
    driver->Tap("PushGotoCraft");
    WaitForEditor();
    DialogManager::StartDialogCheckSave();
    Inspect("DialogCheckSave");
    DialogManager::StartDialogCheckReturn();
    Inspect("DialogCheckReturn");
    driver->Tap("PushSaveReturn");
    WaitForMenu();
    Inspect("Page");

    // Six characters six times make a title of 36, and 17 eleven times a description of 187. They
    // are set before the slot's dialogs open.
    Slot(2)->SlotData()->Title = Repeated("とても長い題", 6);
    Slot(2)->SlotData()->Description = Repeated("ボールを右の穴に落としてください。", 11);
    Step({SlotTarget(2)}, "DialogConf", "Cleared");
    Step({"PushInfo"}, "DialogInfo");
    Step({"PushEdit"}, "DialogInfoEdit");
    Step({"PushOk"}, "DialogUpDatedInformation");
    Step({"PushClose", "PushCancel", "PushUpload"}, "DialogCheckUpload");
    Step({"PushYes"}, "DialogStepUpload", "1");
    Step({"PushNext"}, "DialogStepUpload", "2");
    Step({"PushUpload"}, "DialogFixedUpload");
    Step({"PushShare"}, "DialogShare");
    Step({"PushClose", "PushClose"}, "DialogUploadedMessage");
    Step({"PuchClose", SlotTarget(2)}, "DialogConf", "Public");
    Step({"PushGotoCraft"}, "DialogNotEdit");
    Step({"PushClose", "PushUpload"}, "DialogCheckPrivate");
    Step({"PushPrivate"}, "DialogCloseCraftData");

    const CraftSlotData& slot = *Slot(2)->SlotData();
    // Filled in by hand, so that no craft has to be fetched, with the long texts of slot 2 used
    // again.
    DialogManager::StartDialogCraftDetailData({.CraftID = 1234,
                                               .Title = slot.Title,
                                               .CraftUserName = "abc",
                                               .Description = slot.Description,
                                               .CreatedAt = slot.CreatedAd,
                                               .StarCountList = {1, 0, 9, 4, 2},
                                               .PlayedCount = 12345,
                                               .ClearedCount = 678,
                                               .ReleaseState = 10'000'000});
    Inspect("DialogCraftDetailData");

    DialogManager::RemoveHoldDialog();
    driver->Tap("PushClose");
    WaitForNoDialog();
    DialogBase::StartDialog(Object::FindComponent<DialogManager>()->m_ParantCanvas,
                            velmor::physics::craft::define::DialogPrefabPath::DIALOG_CHECK_OVERWRITE);
    Inspect("DialogCheckOverwrite");
    // Slot 2, the last one opened, appears with three digits.
    EXPECT_EQ(TextOf("m_SlotNo"), "(スロット番号002)");
}

// The shapes are 16:9, 4:3 and 2:1. Widths must differ, since pictures are named by width alone,
// and test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, OnlineScreens,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2160, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
