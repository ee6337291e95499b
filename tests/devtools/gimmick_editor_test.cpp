/*
 * Works the gimmick tools from end to end: the form that assigns behaviours to parts, the storage
 * of those assignments and their effect in play. Launch() restarts the game and opens a craft in a
 * chosen slot; OpenOn() and Assign() then fill in the form and save. Assignments are kept in the
 * preferences under a key ending in the slot number, apart from the craft, and show up in play as
 * components on the parts. A further fixture opens both developer panels at several screen sizes
 * and checks that their texts fit.
 */
#include "devtools/gimmick_editor.h"

#include "app/state/scene_vurizoz_data.h"
#include "craft/play/gimmicks/douru_douru_area.h"
#include "craft/play/gimmicks/hp_object.h"
#include "craft/play/gimmicks/scale_switch.h"
#include "devtools/gimmick_manager.h"
#include "engine/io/preferences.h"
#include "engine/physics/effectors.h"
#include "engine/ui/text_field.h"
#include "support/content.h"
#include "support/editor_test.h"
#include "support/text_fit.h"

namespace {

using namespace velmor::physics;
using namespace velmor::physics::craft;
using namespace velmor::physics::devext;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSlotKey[] = "test_gimmick_data_7";

class GimmickTools : public EditorTest {
protected:
    using EditorTest::EditorTest;

    /// Starts the game again, and opens these parts in that slot.
    void Launch(const std::vector<PartOf>& parts, int slot = 7, bool hasDevtools = true) {
        // Restart() keeps the preferences, so a second launch finds what the first one saved. The
        // option is set before the restart and the slot before the scene loads, so that both are
        // in force when the tools start.
        options.devtools = hasDevtools;
        Restart();
        InstallContent();
        *SceneVurizozData::SelectSaveSlotID = slot;
        CraftStateManager::SetCraftStartMode(PLAY_MODE::CRAFT);
        Scenes::Load("02_Craft");
        driver->RunUntil([] { return PartsManager::PartsMasterData() != nullptr; }, "the catalogue");
        WaitFor(PLAY_MODE::CRAFT);
        Open(CraftOf(parts));
    }
    void OpenOn(std::string_view part) {
        // The form works on the part selected when it opens, so an open form is closed before
        // another part is tapped.
        if (IsOpen()) driver->Tap("SwitchState");
        TapPart(part);
        driver->Tap("SwitchState");
    }
    void Assign(std::string_view type, const std::vector<std::pair<std::string, std::string>>& texts = {}) {
        // An empty type leaves the selector as it is, which suits parts whose type cannot be
        // chosen and saves that change just the fields.
        if (!type.empty()) driver->Choose("selector", type);
        for (const auto& [name, text] : texts) driver->Fill(name + "/field", text);
        driver->Tap("Save");
    }
    static bool IsOpen() { return GimmickEditor::Instance()->editor->IsActive(); }
    static Json StoredRecord(std::string_view part, GimmickType type) {
        // A record carries its settings as JSON text inside JSON, so they need a parse of their
        // own.
        return ParseJson(GimmickManager::Instance()->GetGimmick(part, type)->json).value();
    }
};

TEST_F(GimmickTools, AnAssignmentSurvivesARestartAndActsInEveryPlayOfItsSlot) {
    const std::vector parts{PartOf("box", "1", {-3, -3}).Fixed()};
    Launch(parts);
    const Json craft = Saved();
    driver->Tap("SwitchState");
    EXPECT_FALSE(IsOpen()) << "nothing is selected";
    OpenOn("box");
    driver->Choose("drawShape", "Star");
    Assign("ScaleSwicth", {{"max", "2"}, {"min", "0.5"}});
    EXPECT_EQ(Preferences::GetString(kSlotKey),
              R"({"drawShapeData":{"type":2},"dontCollisionEachObjects":false,"list":[{"type":2,"partsId":"box",)"
              R"("json":"{\"max\":2.0,\"min\":0.5,\"duration\":0.0}"}],"extraList":[]})");

    Launch(parts);
    Play();
    // The second round starts at scale 1 again, so Retry undoes the doubling and the switch is
    // ready to act once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WaitFor(PLAY_MODE::PHYSICS);
        EXPECT_EQ(Part("box")->PrefabParts()->WorldScale().x, 1);
        driver->Stroke({{-3.2f, -1}, {-2.8f, -1}});
        Frames(45);
        EXPECT_TRUE(Object::Find("Star"));
        EXPECT_EQ(Part("box")->PrefabParts()->WorldScale().x, 2);
        Look("devtools_switch");
        driver->Tap("PushButtonRetry");
        Frames(3);
    }
    BackToEditor();
    // The star belongs to the play: back in the editor the shape is Sphere. The saved craft also
    // equals the one taken before the assignment, so gimmicks leave no trace in it.
    EXPECT_EQ(DrawShapeManager::data->type, DrawShapeType::Sphere);
    EXPECT_EQ(Saved(), craft);

    // Slot 8 has no assignment, and slot 7 ignores its own without the tools. That round has to
    // come last, because the checks after the loop look for tool objects in the same launch.
    for (const auto& [slot, hasDevtools] : {std::pair{8, true}, {7, false}}) {
        Launch(parts, slot, hasDevtools);
        Play();
        EXPECT_FALSE(Part("box")->object()->Get<ScaleSwitch>());
    }
    BackToEditor();
    driver->Tap("PushButtonGoal");
    driver->Wait("PushButtonSave");
    for (const char* name : {"GimmickManager", "GimmickEditor", "SwitchState", "DebugSettingsUI"})
        EXPECT_THAT(Driver::FindAll(name), IsEmpty());
}

TEST_F(GimmickTools, EachFormReachesItsGimmick) {
    Launch({PartOf("block", "140", {-4, 3}).Fixed(), PartOf("grow", "145", {-4, 0}).Fixed(),
            PartOf("soft", "147", {-4, -3}).Fixed(), PartOf("ball", "2", {-2, 3}),
            PartOf("shelf", "1", {-2, -3}).Fixed(), PartOf("faller", "1", {-4, 4.4f})});
    OpenOn("block");
    Assign("HPObject", {{"hp", "5000"}});
    Assign("PlatformEffector", {{"surfaceArc", "90"}});
    OpenOn("grow");
    // The type is fixed for this part, so the selector is disabled and the save below passes an
    // empty type.
    EXPECT_FALSE(GimmickEditor::Instance()->selector->Enabled());
    driver->Choose("operator/dropDown", "Mul");
    Assign("", {{"value", "0.5"}, {"selected_object", "fALSE"}});
    OpenOn("soft");
    driver->Tap("useMerge/toggle");
    // This flag belongs to the slot's whole set, not to the selected part. It lets the ball drop
    // through the shelf, and the faller through the block to grow, where 1 times 0.5 gives the
    // scale checked below.
    driver->Tap("dontCollisionEachObjects");
    Assign("");

    Play();
    Frames(120);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Part("block")->object()->Get<HPObject>()->HP(), 5000);
    EXPECT_EQ(Part("block")->object()->GetAllInChildren<HPObject>().size(), 2u) << "the model keeps its own";
    EXPECT_EQ(Part("block")->object()->GetInChildren<OneWayPlatform>()->surfaceArc, 90);
    EXPECT_TRUE(Part("soft")->object()->GetInChildren<DouruDouruArea>()->param.useMerge);
    EXPECT_EQ(Part("faller")->PrefabParts()->WorldScale().x, 0.5f) << "a trigger still reports it";
    EXPECT_LT(PositionOf("ball").y, -4);
}

TEST_F(GimmickTools, TheFormKeepsWhatItCannotReadAndOpensOnTheLastAssignment) {
    Launch({PartOf("box", "1", {-3, 0})});
    OpenOn("box");
    Assign("HPObject", {{"hp", "30"}, {"def", "2x"}, {"invisibleTime", "1"}});
    ExpectError("\"def\"");
    const Json record = StoredRecord("box", GimmickType::HPObject);
    // hp is taken as typed, def stays 0 because 2x is no number, and invisibleTime stays 0.2
    // despite the 1 typed for it.
    EXPECT_EQ(std::tuple(record["hp"], record["def"], record["invisibleTime"].get<float>()), std::tuple(30, 0, 0.2f));

    driver->Choose("selector", "ThroughObject");
    driver->Choose("type/dropDown", "All");
    Assign("");
    OpenOn("box");
    EXPECT_EQ(driver->Wait("type/dropDown")->Get<ui::Dropdown>()->Caption(), "All");

    driver->Tap("Remove");
    // Removing the newest assignment brings back the form of the earlier one. Type 5 is the
    // removed ThroughObject, still stored until a save, whereas ClearData below writes at once.
    EXPECT_EQ(driver->Wait("hp/field")->Get<ui::TextField>()->Value(), "30");
    EXPECT_THAT(Preferences::GetString(kSlotKey), HasSubstr(R"("type":5)")) << "a removal waits for the next save";
    driver->Tap("ClearData");
    EXPECT_THAT(Preferences::GetString(kSlotKey), HasSubstr(R"("list":[])"));

    driver->Tap("PushButtonPartsDelete");
    driver->Tap("Remove");
    EXPECT_TRUE(IsOpen()) << "only its own button closes it";
    driver->Tap("SwitchState");
    EXPECT_FALSE(IsOpen());
}

TEST_F(GimmickTools, StoredTextThatCannotBeReadIsAnEmptySetOrTheDefaults) {
    // The third text mixes unreadable settings, a missing json, an unknown type and a part that
    // does not exist. Its first record still gives the box an HPObject, with the default 1000
    // checked after the loop.
    for (const char* text : {"{not json", R"({"list":[3]})",
                             R"({"list":[{"type":3,"partsId":"box","json":"?"},{"type":1,"partsId":"box"},)"
                             R"({"type":99,"partsId":"box"},{"type":2,"partsId":"gone"}]})"}) {
        Preferences::SetString(kSlotKey, text);
        Preferences::Save();
        // Emptied so that an error logged in the previous round cannot satisfy this round's check.
        log.Clear();
        Launch({PartOf("box", "1", {-3, 0})});
        OpenOn("box");
        Play();
        Frames(5);
        ExpectError("Stored gimmick data cannot be read");
    }
    EXPECT_EQ(Part("box")->object()->Get<HPObject>()->HP(), 1000);
}

TEST_F(GimmickTools, CopyingAGroupGoesByPlaceAndKeepsWhatIsThere) {
    Launch({PartOf::Group("from", {}, {PartOf("a", "1"), PartOf("b", "145", {2, 0})}),
            PartOf::Group("to", {0, 3}, {PartOf("c", "1"), PartOf("d", "145", {2, 0})})});
    Preferences::SetString(kSlotKey,
                           R"({"list":[{"type":3,"partsId":"a","json":"1"},{"type":3,"partsId":"c","json":"2"},)"
                           R"({"type":5,"partsId":"from","json":"3"}],)"
                           R"("extraList":[{"type":1,"partsId":"b","json":"4","extraType":1}]})");
    // The preferences were written behind the manager's back after the launch, so it has to load
    // them again.
    GimmickManager::Instance()->LoadData("7");
    // Members pair up by their place in the group: a with c, b with d. c keeps its own 2 instead
    // of taking 1, the group without a record receives 3, and the extra list follows the same
    // pairing.
    GimmickEditor::Copy(*Part("from").As<CraftParts>(), *Part("to").As<CraftParts>());
    EXPECT_EQ(StoredRecord("c", GimmickType::HPObject), 2);
    EXPECT_EQ(StoredRecord("to", GimmickType::ThroughObject), 3);
    EXPECT_THAT(Preferences::GetString(kSlotKey), HasSubstr(R"({"type":1,"partsId":"d","json":"4","extraType":1})"));
}

class DevtoolLooks : public GimmickTools, public testing::WithParamInterface<glm::ivec2> {
protected:
    DevtoolLooks() : GimmickTools(GetParam()) {}

    void ExpectFits(const char* root) {
        Frames(20);
        Look(fmt::format("devtools_{}_{}", root, GetParam().x));
        ExpectTextsFit(Object::Find(root), {{0, 0}, Vec2(GetParam())});
    }
};

TEST_P(DevtoolLooks, BothPanelsFit) {
    Launch({PartOf("grow", "145", {-3, 0})});
    OpenOn("grow");
    ExpectFits("GimmickEditor");
    driver->Tap("PushButtonGoal");
    driver->Tap("ShowDebugSettings");
    ExpectFits("DebugSettingsUI");
}

// Three shapes of screen, 16:9, 4:3 and 2:1, since a layout that fits one may overflow in another.
INSTANTIATE_TEST_SUITE_P(Screens, DevtoolLooks,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2160, 1080)));

}  // namespace
