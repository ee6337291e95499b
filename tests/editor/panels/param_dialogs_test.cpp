/*
 * Drives the part and cord dialogs by their controls and checks what ends up in the saved document
 * and in the history. A typical test opens a craft, edits a part, leaves by OK or Cancel, and
 * reads the part's record back through Stored. Stored values are integers, many of them
 * thousandths of what the panel shows, so a weight of 42 is expected as 42000. The history is
 * checked beside the record, because one OK must make one entry at most.
 */
#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/point_effector_object.h"
#include "editor/panels/params/slider_panels.h"
#include "panel_test.h"

namespace {

using namespace velmor::physics::craft;
using define::Tag;

class ParamDialogTest : public PanelTest {
protected:
    /// The part's record in the saved document.
    Json Stored(std::string_view name) {
        // Drops the selection and lets a frame pass before saving, so that the record is read with
        // no part selected or temporarily grouped.
        PartsManager::DeselectParts();
        Frames();
        const Json document = Saved();
        for (const Json& record : document["parts_list"])
            if (record["parts_object_name"] == name) return record;
        // A missing part ends the test here instead of handing back an empty record that later
        // comparisons would misreport.
        throw DriveError(fmt::format("{} was not saved", name));
    }
    bool IsUsable(std::string_view control) { return driver->Wait(control)->Get<ui::Control>()->Enabled(); }
};

TEST(SliderValue, IsCutToHundredthsTowardZeroButNeverBelowWhatIsShown) {
    // Cutting goes toward zero on both sides: -0.567 gives -56, not -57, and 0.999 gives 99, not
    // 100.
    for (const auto& [value, hundredths] : {std::pair{-0.567f, -56}, {0.999f, 99}, {0.005f, 0}, {1.239f, 123}})
        EXPECT_EQ(WholeHundredths(value), hundredths) << value;
    // Whole hundredths must survive the float. The float nearest to 0.29 lies just below it, so
    // cutting its exact product with 100 would give 28, while 29 is expected here.
    for (int step = -500; step <= 500; ++step) EXPECT_EQ(WholeHundredths(static_cast<float>(step) / 100), step);
}

TEST_F(ParamDialogTest, OkStoresEveryTouchedPanelAsOneEntry) {
    Open(CraftOf({PartOf("box", "1")}));
    Edit({"box"});
    driver->Slide("m_WeightSlider", 42);
    driver->Slide("m_GravityScaleSlider", -0.5f);
    driver->Slide("m_BounsinessSlider", 0.75f);
    driver->Slide("m_FrictionSlider", 0.25f);
    EXPECT_EQ(TextOf("m_GravityScaleText"), "-0.5");
    // The two angle toggles exclude each other: 180 is tapped first and must be off again once 90
    // is tapped.
    for (const char* toggle : {"m_Togle180", "m_Togle90", "m_ReversalYaxis", "m_ClearTarget"}) driver->Tap(toggle);
    EXPECT_FALSE(driver->Wait("m_Togle180")->Get<ui::Toggle>()->IsOn());
    Leave();

    const Json box = Stored("box");
    EXPECT_EQ(box["parts_weight"], 42000);
    EXPECT_EQ(box["parts_gravityscale"], -500);
    EXPECT_EQ(box["parts_physics_material"], (Json{{"parts_bounciness", 750}, {"parts_friction", 250}}));
    // The choice of 90 is stored as 270 degrees in thousandths.
    EXPECT_EQ(box["parts_rot_z"], 270000);
    EXPECT_EQ(box["parts_reversal_x"], false);
    EXPECT_EQ(box["parts_reversal_y"], true);
    EXPECT_EQ(box["parts_object_tag"], Tag::TAG_CLEAR_TARGET);
    // Four sliders and four toggles were touched, yet a single OK makes a single entry, so one
    // step back covers them all.
    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    EXPECT_EQ(LastEntry().ActionType, ACTION_TYPE::UPDATE);
    // The entry carries the part from before and after the dialog: the old side still has the
    // plain tag, the new side the new weight.
    EXPECT_EQ(LastEntry().PrevData.PartsList.at(0)->PartsTag(), Tag::TAG_PARTS);
    EXPECT_EQ(LastEntry().NextData.PartsList.at(0)->Weight(), 42);

    Edit({"box"});
    EXPECT_EQ(TextOf("m_WeightText"), "42");
    // The two default toggles are named by their paths because several rows have an m_Default.
    // Tapping m_ClearTarget a second time takes the target tag away again.
    for (const char* toggle : {"PartsParamAxis/Row/m_Default", "PartsParamDesplay/Row/m_Default", "m_ClearTarget"})
        driver->Tap(toggle);
    Leave();
    EXPECT_EQ(Stored("box")["parts_rot_z"], 0);
    EXPECT_EQ(Stored("box")["parts_reversal_y"], false);
    EXPECT_EQ(Stored("box")["parts_object_tag"], Tag::TAG_PARTS);
}

TEST_F(ParamDialogTest, NothingIsRecordedUnlessOkChangesThePart) {
    Open(CraftOf({PartOf("box", "1").Hinged()}));
    const Json before = Stored("box");
    Edit({"box"});
    // With nothing changed, OK is expected to do nothing: the dialog is still open 30 frames
    // later.
    driver->Tap("PushBottonOK");
    Frames(30);
    EXPECT_FALSE(DialogManager::IsClose());
    driver->Slide("m_WeightSlider", 42);
    // Cancel must drop the weight that was just set.
    Leave("PushBottonCancel");

    Edit({"box"});
    // Chooses another action and then the one the hinged part began with. OK now closes the
    // dialog, but as the part ends up as it was, no entry may appear.
    driver->Choose("m_DropdownActionList", "動かない");
    driver->Choose("m_DropdownActionList", "中心を軸に回転");
    Leave();
    EXPECT_EQ(Stored("box"), before);
    EXPECT_EQ(HistoryManager::HistorySize(), 0);
}

TEST_F(ParamDialogTest, EachActionIsStoredAndShownAgain) {
    const struct {
        const char* action;
        bool kinematic, hinge;
        // Stays -1 for actions that are no reaction to a touch; the others give the expected
        // hit_action_type.
        int reaction = -1;
    } cases[] = {{"触れると拡縮する", false, false, 1}, {"中心を軸に回転", true, true},
                 {"触れると破裂する", true, false, 2},  {"動かせる", false, false},
                 {"触れると動く", true, false, 0},      {"動かない", true, false}};
    Open(CraftOf({PartOf("box", "1")}));
    const char* previous = "動かせる";
    for (const auto& [action, kinematic, hinge, reaction] : cases) {
        SCOPED_TRACE(action);
        Edit({"box"});
        // One part goes through all the cases, so the dialog must open with the action stored in
        // the round before. The exchange compares with that one and keeps the current action for
        // the next round.
        EXPECT_EQ(DropdownOf("m_DropdownActionList")->Caption(), std::exchange(previous, action));
        driver->Choose("m_DropdownActionList", action);
        // The touch target shows for every reaction, while each slider belongs to one: slider to
        // type 1, explodeSlider to type 2, and neither to type 0.
        EXPECT_EQ(IsShown("m_DropdownTouchTarget"), reaction >= 0);
        EXPECT_EQ(IsShown("slider"), reaction == 1);
        EXPECT_EQ(IsShown("explodeSlider"), reaction == 2);
        Leave();
        const Json box = Stored("box");
        EXPECT_EQ(box["parts_kinematic"], kinematic);
        EXPECT_EQ(box["parts_hinge_flag"], hinge);
        // The fallback of -1 lets a record without a hit action match the cases that expect none.
        EXPECT_EQ(box.value("/parts_hit_action/hit_action_type"_json_pointer, -1), reaction);
    }
}

TEST_F(ParamDialogTest, AReactionKeepsItsValuesAndTakesEachChangeAlone) {
    Open(CraftOf({PartOf("box", "1")}));
    // Runs one whole edit of the box, with the given change between opening and OK, and returns
    // the stored value. Each call starts from what the previous one stored, so the order of the
    // calls below matters.
    const auto valueAfter = [&](const Action& change) {
        Edit({"box"});
        change();
        Leave();
        return Stored("box")["parts_hit_action"]["hit_action_value"].get<int>();
    };
    EXPECT_EQ(valueAfter([&] {
                  driver->Choose("m_DropdownActionList", "触れると拡縮する");
                  // The scale is stored in hundredths, so 1.05 becomes 105.
                  driver->Slide("slider", 1.05f);
              }),
              105);
    EXPECT_EQ(valueAfter([&] {
                  EXPECT_EQ(TextOf("display"), "1.05");
                  // Only the touch target changes here; the scale must come through at 105.
                  driver->Choose("m_DropdownTouchTarget", "描いた線");
              }),
              105);
    EXPECT_EQ(Stored("box")["parts_hit_action"]["hit_object_type"], 1);
    EXPECT_EQ(valueAfter([&] { driver->Tap("defaultToggle"); }), 0);
    EXPECT_EQ(valueAfter([&] {
                  driver->Choose("m_DropdownActionList", "触れると破裂する");
                  // Both sliders end up in one integer, whose sign follows the negative
                  // explodeSlider.
                  driver->Slide("explodeSlider", -12);
                  driver->Slide("scaleSlider", 7);
              }),
              -100121007);
    // Moving scaleSlider from 7 to 2 alters the last digit alone; what explodeSlider stored in the
    // call before must stay.
    EXPECT_EQ(valueAfter([&] { driver->Slide("scaleSlider", 2); }), -100121002);
    EXPECT_EQ(valueAfter([&] { driver->Tap("defaultToggle"); }), 100001001);
    // The touch target chosen near the start has outlasted the change of action and both resets.
    EXPECT_EQ(Stored("box")["parts_hit_action"]["hit_object_type"], 1);
}

TEST_F(ParamDialogTest, OffersWhatTheKindOfPartCanUse) {
    Open(CraftOf({PartOf("plain", "1"), PartOf("text", "241"), Wind(), PartOf("goal", "239"),
                  PartOf::Group("group", {}, {PartOf("a", "1"), PartOf("b", "2", {1, 0})})}));
    const struct {
        std::vector<std::string> parts;
        size_t actions;
        // In order: weight, bounciness and friction can be used, the part can be a target, it can
        // be mirrored, and the force slider shows.
        bool solid, target, mirror, force;
    } cases[] = {{{"plain"}, 6, true, true, true, false},   {{"text"}, 2, false, false, true, false},
                 {{"wind"}, 2, false, false, false, true},  {{"goal"}, 2, false, false, false, false},
                 {{"group"}, 6, true, false, false, false}, {{"wind", "plain"}, 6, true, true, true, false}};
    for (const auto& [parts, actions, solid, target, mirror, force] : cases) {
        SCOPED_TRACE(parts.front());
        Edit(parts);
        EXPECT_EQ(DropdownOf("m_DropdownActionList")->Options().size(), actions);
        // These controls are looked up in every case, so they must be present even where they are
        // disabled.
        for (const char* slider : {"m_WeightSlider", "m_BounsinessSlider", "m_FrictionSlider"})
            EXPECT_EQ(IsUsable(slider), solid) << slider;
        EXPECT_EQ(IsUsable("m_ClearTarget"), target);
        EXPECT_EQ(IsUsable("m_ReversalYaxis"), mirror);
        EXPECT_EQ(IsShown("m_Slider"), force);
        Leave("PushBottonCancel");
    }
}

TEST_F(ParamDialogTest, ATemporaryGroupIsEditedMemberByMember) {
    Open(CraftOf({PartOf("box", "1", {-2, 0}).Set("parts_weight", 77000),
                  PartOf("ball", "2", {2, 0}).Set("parts_weight", 77000), Wind({0, 2})}));
    const float boxMass = PartsManager::GetPartsInformation("1")->mass;
    const float ballMass = PartsManager::GetPartsInformation("2")->mass;
    // With equal masses, a single default for the whole group would pass the checks below
    // unnoticed.
    ASSERT_NE(boxMass, ballMass);
    Edit({"box", "ball", "wind"});
    // The default weight is each member's own: both leave 77 behind, the box for the box's mass
    // and the ball for the ball's.
    driver->Tap("PartsParamWeight/Row/m_Default");
    driver->Tap("m_ClearTarget");
    Leave();

    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    // All three members are in the one entry, the wind included.
    EXPECT_EQ(LastEntry().PrevData.PartsList.size(), 3u);
    EXPECT_EQ(LastEntry().PrevData.PartsList.at(0)->Weight(), 77);
    EXPECT_EQ(LastEntry().NextData.PartsList.size(), 3u);
    EXPECT_EQ(Stored("box")["parts_weight"], boxMass * 1000);
    EXPECT_EQ(Stored("ball")["parts_weight"], ballMass * 1000);
    EXPECT_EQ(Stored("ball")["parts_object_tag"], Tag::TAG_CLEAR_TARGET);
    // The zone cannot be a target, so the toggle that tags the ball must leave the zone's own tag
    // in place.
    EXPECT_EQ(Stored("wind")["parts_object_tag"], Tag::TAG_AREA_EFFECTER);
    // Grouping and ungrouping must put the ball back where it stood.
    EXPECT_NEAR(PositionOf("ball").x, 2, 1e-4);
}

TEST_F(ParamDialogTest, AZonesPowerIsSetInTens) {
    for (const char* type : {"433", "434"}) {
        const Ref<CraftParts> zone = AddFromList(type);
        // Reads the power from whichever effector the zone has, as the two types use different
        // ones.
        const auto power = [&] {
            return zone->AreaEffector() ? zone->AreaEffector()->Power() : zone->PointEffector()->Power();
        };
        Edit({zone->object()->Name()});
        // The panel shows a tenth of the power: a new zone with 250 shows 25, and -3 on the slider
        // becomes -30.
        EXPECT_EQ(TextOf("m_Text"), "25");
        driver->Slide("m_Slider", -3);
        Leave();
        EXPECT_EQ(power(), -30) << type;

        Edit({zone->object()->Name()});
        driver->Tap("m_Default");
        Leave();
        EXPECT_EQ(power(), 250) << type;
    }
}

TEST_F(ParamDialogTest, ValuesBetweenTheStepsAreCutTowardZero) {
    // A finger moves the sliders by whole steps only; code sets them here, as a stored craft's values do.
    const PartOf box("box", "1");
    // A stored -37000 is a power of -37, or -3.7 on the slider, and must be shown as -3.
    const PartOf zone = Wind().Set("parts_area_effector", {{"fource_area_power", -37000}, {"fource_area_angle", 0}});
    const struct {
        PartOf part;
        const char *action, *slider;
        float value;
        const char* key;
        int stored;
        const char* powerShown = nullptr;
    } cases[] = {{box, nullptr, "m_GravityScaleSlider", -0.567f, "/parts_gravityscale", -560},
                 {box, nullptr, "m_GravityScaleSlider", 0.567f, "/parts_gravityscale", 560},
                 {box, nullptr, "m_BounsinessSlider", 0.999f, "/parts_physics_material/parts_bounciness", 990},
                 {box, nullptr, "m_FrictionSlider", 0.005f, "/parts_physics_material/parts_friction", 0},
                 {box, "触れると拡縮する", "slider", 1.239f, "/parts_hit_action/hit_action_value", 123},
                 {zone, nullptr, "m_Slider", -3.7f, "/parts_area_effector/fource_area_power", -30000, "-3"}};
    for (const auto& [part, action, slider, value, key, stored, powerShown] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", slider, value));
        Open(CraftOf({part}));
        const std::string name = part.AsJson()["parts_object_name"];
        Edit({name});
        // Checked before the slider is set, so it is the stored power that is being shown.
        if (powerShown) EXPECT_EQ(TextOf("m_Text"), powerShown);
        if (action) driver->Choose("m_DropdownActionList", action);
        // Sets the slider directly, since a drag could not reach a value between two steps.
        driver->Wait(slider)->Get<ui::Slider>()->SetValue(value);
        Leave();
        EXPECT_EQ(Stored(name).value(Json::json_pointer(key), 0), stored);
    }
}

TEST_F(ParamDialogTest, ACordsValuesGoToBothEnds) {
    Open(CraftOf({PartOf::CordEnd("a", "b", true, {-2, 0}), PartOf::CordEnd("b", "a", false, {2, 0})}));
    // The dialog is opened from one end only, yet both ends must carry the values afterwards.
    Edit({"b"}, "SelectActionElasticOption");
    EXPECT_LT(driver->Aim("PushBottonOK").x, driver->Aim("PushBottonCancel").x);
    driver->Slide("m_ExtendSlider", 30);
    driver->Slide("m_ShrinkSlider", 0);
    Leave();
    for (const char* end : {"a", "b"}) {
        const ElasticCordData& cord = Part(end)->ElasticCord()->GetElasticCordData();
        EXPECT_EQ(std::pair(cord.ExtendValue, cord.ShrinkValue), std::pair(30, 0)) << end;
    }
    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    // Both ends change, so both belong in the entry; undoing one alone would leave the cord with
    // two sets of values.
    EXPECT_EQ(LastEntry().PrevData.PartsList.size(), 2u);
    EXPECT_EQ(LastEntry().NextData.PartsList.size(), 2u);
}

TEST_F(ParamDialogTest, OkLeavesAPartAloneThatTookTheSelectionMeanwhile) {
    Open(CraftOf({PartOf::CordEnd("a", "b", true, {-2, 0}), PartOf::CordEnd("b", "a", false, {2, 0})}));
    Edit({"b"}, "SelectActionElasticOption");
    driver->Slide("m_ExtendSlider", 30);
    // Adds and selects another part while the cord's dialog is open with a change pending.
    PartsManager::SelectParts(PartsManager::AddCraftParts(CraftOf({PartOf("late", "375")})->PartsList().front()));
    Leave();
    // Neither the OK nor the part added by code may leave an entry.
    EXPECT_EQ(HistoryManager::HistorySize(), 0);
}

}  // namespace
