/*
 * Walks the editor's dialogs through their states and checks, at three screen sizes, that nothing
 * in them runs out of room. Each test brings a dialog up by taps and then calls ExpectFits, which
 * looks at whatever dialog is showing at that moment. The fixture hands the size of the current
 * run to PanelTest.
 */
#include "panel_test.h"
#include "support/text_fit.h"

namespace {

class PanelLooksTest : public PanelTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    PanelLooksTest() : PanelTest(GetParam()) {}

    void ExpectFits(std::string_view name) {
        SCOPED_TRACE(name);
        // Gives the dialog 20 frames before it is looked at and measured.
        Frames(20);
        Look(fmt::format("{}_{}", name, GetParam().x));
        const Ref<Object> dialog = DialogManager::ShowingDialog()->object();
        ExpectTextsFit(dialog, {{0, 0}, Vec2(GetParam())});
        // A dialog with no scroll view passes; one that has it must show its whole content without
        // scrolling.
        if (const auto list = dialog->GetInChildren<ui::ScrollView>()) EXPECT_EQ(list->Range(), 0);
    }
};

TEST_P(PanelLooksTest, EveryFolderFits) {
    driver->Tap("PushButtonPartsList");
    ExpectFits("folders");
    // Folders are numbered in catalogue order, so the first one is looked at as folder1_1024 on
    // the narrowest screen.
    int number = 0;
    for (const auto& folder : PartsManager::PartsMasterData()->categories) {
        driver->Tap(Showing(folder->displayName));
        driver->RunUntil([] { return !IsShown("m_Loading"); });
        ExpectFits(fmt::format("folder{}", ++number));
        driver->Tap("BackIcon");
    }
}

TEST_P(PanelLooksTest, TheParametersOfEveryKindOfPartFit) {
    Open(CraftOf({PartOf("plain", "2"), PartOf("text", "241"), Wind(),
                  PartOf("pull", "434").Set("parts_point_effector", {{"point_effector_power", 250000}}),
                  PartOf::Group("group", {}, {PartOf("a", "1"), PartOf("b", "2", {1, 0})}),
                  PartOf::CordEnd("cord", "end", true), PartOf::CordEnd("end", "cord", false, {2, 0})}));
    for (const std::string part : {"plain", "text", "wind", "pull", "group", "cord"}) {
        // A cord is edited through a button of its own; the other kinds share one.
        Edit({part}, part == "cord" ? "SelectActionElasticOption" : "SelectActionOption");
        ExpectFits(part);
        Leave("PushBottonCancel");
    }
    Edit({"plain"});
    for (const auto& [name, action] : {std::pair{"scale", "触れると拡縮する"}, {"blast", "触れると破裂する"}}) {
        // The second action is chosen in the dialog still open from the first.
        driver->Choose("m_DropdownActionList", action);
        ExpectFits(name);
    }
}

TEST_P(PanelLooksTest, TheSettingsFit) {
    OpenSettings();
    driver->Choose("m_ClearRange", "ゴール範囲");
    ExpectFits("settings_empty");
    Leave("PushButtonClose");

    Open(CraftOf({PartOf("a", "1").Target(), PartOf("b", "2").Target()},
                 {{"clear_type", 4}, {"clear_num", 1}, {"compare_sign", 1}, {"clear_condition", 3}}));
    OpenSettings();
    ExpectFits("settings");
    driver->Tap("PushButtonAllDelete");
    driver->Wait("PushDelete");
    ExpectFits("delete_all");
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLooksTest,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2160, 1080)));

}  // namespace
