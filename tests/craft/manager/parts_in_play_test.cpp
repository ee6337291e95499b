/*
 * Plays small crafts and checks where their parts end up. Each test builds a document with PartOf,
 * opens it in the editor, starts play, lets a fixed number of frames pass and reads positions or
 * joints by object name. Raw record values are in thousandths, so 5000 stands for 5, whereas the
 * builder's own arguments are in plain units. Going back to the editor rebuilds the craft as it
 * was, but a temporary test of a selection keeps where the parts came to rest.
 */
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/floor_manager.h"
#include "engine/physics/joint.h"
#include "support/craft_test.h"

namespace {

using namespace velmor::physics::craft;

using PartsInPlayTest = CraftTest;

// Height of the centre of a part one unit high once it rests on the floor.
constexpr float kOnTheFloor = -4.4f;

// Switches gravity off for a part, so that a zone's force alone moves it.
PartOf Weightless(const PartOf& part) { return part.Set("parts_gravityscale", 0); }

TEST_F(PartsInPlayTest, WallsHoldWhatTheyShouldAndWhatFallsOutIsRemoved) {
    const std::vector parts{PartOf("loose", "2", {-3, 0}), PartOf("target", "2", {3, 0}).Target(),
                            PartOf("fixed", "1").Fixed(), PartOf::Group("group", {1.5f, 0}, {PartOf("member", "1")})};
    Open(CraftOf(parts));
    Frames(30);
    // Nothing may move while the craft is merely open in the editor, hence the exact comparison.
    EXPECT_EQ(PositionOf("loose"), Vec2(-3, 0));
    Play();
    Frames(120);
    EXPECT_NEAR(PositionOf("loose").y, kOnTheFloor, 0.03f);
    BackToEditor();

    // Without the bottom floor the loose part and the group fall out and are removed. The target
    // falls just as far but must remain, and the fixed part does not move.
    Open(CraftOf(parts, {}, {{"is_floor_bottom", false}}));
    Play();
    Frames(240);
    EXPECT_FALSE(Object::Find("loose"));
    EXPECT_FALSE(Object::Find("group"));
    EXPECT_LT(PositionOf("target").y, -50);
    EXPECT_EQ(PositionOf("fixed"), Vec2(0, 0));
}

TEST_F(PartsInPlayTest, NestedGroupsMoveAsOneBody) {
    const PartOf inner = PartOf::Group("inner", {1, 0}, {PartOf("high", "1", {0, 2}), PartOf("right", "1")});
    // The member called left is fixed, yet it falls with the rest: inside a group that is not
    // fixed, a member's own setting does not hold it.
    Open(CraftOf({PartOf::Group("outer", {0, 0}, {PartOf("left", "1", {-1, 0}).Fixed(), inner})}));
    Play();
    Frames(150);
    EXPECT_NEAR(PositionOf("left").y, kOnTheFloor, 0.03f);
    // It started two units above the others and must still be so after landing, which shows that
    // both levels of grouping move as one rigid body.
    EXPECT_NEAR(PositionOf("high").y, kOnTheFloor + 2, 0.03f);
}

TEST_F(PartsInPlayTest, AHingedPartSwingsAboutItsAnchorWhichMirrorsWithIt) {
    // The anchor is in the part's own space and scales with it: 0.5 on a bar of scale 2 is 1 unit,
    // so the bar at (-3, 2) swings about (-2, 2). The mirrored copy stands at x = 3 with its
    // anchor on the other side, at (2, 2).
    const PartOf bar = PartOf("bar", "1", {-3, 2}).Scale({2, 0.2f}).Fixed().Hinged({0.5f, 0});
    Open(CraftOf(
        {bar, bar.Set("parts_object_name", "mirrored").Set("parts_pos_x", 3000).Set("parts_reversal_y", true)}));
    Play();
    Frames(30);
    EXPECT_LT(PositionOf("bar").y, 1.5f);
    EXPECT_NEAR(glm::distance(PositionOf("bar"), Vec2(-2, 2)), 1, 0.02f);
    EXPECT_NEAR(glm::distance(PositionOf("mirrored"), Vec2(2, 2)), 1, 0.02f);
}

TEST_F(PartsInPlayTest, EachZonePushesItsOwnWay) {
    // The wind's angle of 90 degrees is added to its zone's turn of 180, so it blows at 270,
    // straight down.
    const Json wind{{"fource_area_power", 5000}, {"fource_area_angle", 90000}}, power{{"point_effector_power", 5000}};
    Open(CraftOf({PartOf("wind", "433", {-4, 0}).Scale({3, 3}).Angle(180).Set("parts_area_effector", wind),
                  PartOf("pull", "434", {0, 0}).Scale({3, 3}).Set("parts_point_effector", power),
                  PartOf("push", "435", {4, 0}).Scale({3, 3}).Set("parts_point_effector", power),
                  Weightless(PartOf("blown", "2", {-4, 0})), Weightless(PartOf("pulled", "2", {0, 1})),
                  Weightless(PartOf("pushed", "2", {4, 1}))}));
    Look("zones");
    Play();
    Frames(24);
    // A force of 5 on a mass of 1 for 0.4 s.
    EXPECT_NEAR(PositionOf("blown").y, -0.4f, 0.06f);
    // Both start one unit above their zone's centre and cover the same 0.4 as the blown part, one
    // towards the centre and the other away from it.
    EXPECT_NEAR(PositionOf("pulled").y, 0.6f, 0.06f);
    EXPECT_NEAR(PositionOf("pushed").y, 1.4f, 0.06f);
}

TEST_F(PartsInPlayTest, ACordHoldsAPartAndOneThatCannotActIsRemoved) {
    Open(CraftOf(
        {PartOf("hook", "1", {0, 4}).Fixed().Members({PartOf::CordEnd("a", "b", true)}),
         PartOf("weight", "2", {0, 2}).Members({PartOf::CordEnd("b", "a", false)}),
         PartOf("both", "1", {3, 0}).Members({PartOf::CordEnd("c", "d", true), PartOf::CordEnd("d", "c", false)}),
         PartOf("knot", "1", {-3, 0}).Members({PartOf::CordEnd("self", "self", true)}),
         PartOf::CordEnd("alone", "nobody", true, {-5, 0})}));
    Play();
    Frames(90);
    EXPECT_FLOAT_EQ(Part("hook")->object()->Get<SpringJoint>()->Frequency(), 1.25f);
    // The weight would have reached the floor by now without the cord.
    EXPECT_GT(PositionOf("weight").y, 1.9f);
    for (const char* removed : {"c", "d", "self", "alone"}) EXPECT_FALSE(Object::Find(removed)) << removed;
    Look("cord");

    BackToEditor();
    // Play removed the end from the running scene, not from the document, so it is back in the
    // editor.
    EXPECT_TRUE(Object::Find("alone"));
}

TEST_F(PartsInPlayTest, ACordsSpringFollowsItsSettingsAndTheMassItPulls) {
    // Holders 2 apart; the spring's rest distance is that less its shortening.
    const struct {
        bool isOwnerFixed;
        int ownerMass, extend, shrink;
        float frequency, distance;
    } cases[] = {{false, 1, 0, 0, 6, 2},
                 {false, 100, 0, 25, 0.3f, 1.5f},
                 {true, 100, 0, 100, 6, 0},
                 {false, 1, 120, 50, 0.3f, 1}};
    std::vector<PartOf> parts;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const Json values{{"elastic_extend_value", c.extend}, {"elastic_shrink_value", c.shrink}};
        const auto end = [&](const char* name, const char* partner, bool isOwner) {
            PartOf cord = PartOf::CordEnd(fmt::format("{}{}", name, i), fmt::format("{}{}", partner, i), isOwner);
            // Starts from the cord's existing record and overwrites two values, since replacing
            // the record outright would lose the link to the partner.
            Json record = cord.AsJson()["parts_elastic_cord"];
            record.update(values);
            return cord.Set("parts_elastic_cord", record);
        };
        // Sets the pairs 3 apart, at -4.5, -1.5, 1.5 and 4.5; the index in the names keeps each
        // cord linked within its own pair.
        const float x = -4.5f + 3 * static_cast<float>(i);
        PartOf owner = PartOf(fmt::format("owner{}", i), "1", {x, 3}).Set("parts_weight", c.ownerMass * 1000);
        parts.push_back((c.isOwnerFixed ? owner.Fixed() : owner).Members({end("a", "b", true)}));
        parts.push_back(PartOf(fmt::format("held{}", i), "2", {x, 1}).Members({end("b", "a", false)}));
    }
    Open(CraftOf(parts));
    Play();
    Frames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The spring is found on the part that holds the owning end.
        const Ref<SpringJoint> spring = Part(fmt::format("owner{}", i))->object()->Get<SpringJoint>();
        ASSERT_TRUE(spring) << i;
        EXPECT_FLOAT_EQ(spring->Frequency(), cases[i].frequency) << i;
        EXPECT_NEAR(spring->Distance(), cases[i].distance, 0.001f) << i;
    }
}

TEST_F(PartsInPlayTest, ATemporaryTestMovesOnlyTheSelectionAndLeavesNoTraceButThat) {
    Open(CraftOf({PartOf("swing", "1", {-3, 0}).Hinged({0.5f, 0}), PartOf("other", "2", {3, 0}),
                  PartOf("tied", "2").Members({PartOf::CordEnd("a", "b", true)}),
                  PartOf::CordEnd("b", "a", false, {0, 3})}));
    for (const char* name : {"swing", "tied"}) {
        driver->TapAt(PixelOf(PositionOf(name)));
        driver->Tap("PushButtonTempPhysics");
        Frames(100);
        driver->Tap("TempPhysicsModeUIManager/Right_UI/PushButtonExit");
        // The editor must be back before the next part can be tapped.
        WaitFor(PLAY_MODE::CRAFT);
    }
    // It comes to rest on the floor even though its cord leads to an end at height 3, so the cord
    // does not hold it during a temporary test.
    EXPECT_NEAR(PositionOf("tied").y, kOnTheFloor, 0.03f);
    EXPECT_NEAR(glm::distance(PositionOf("swing"), Vec2(-2.5f, 0)), 0.5f, 0.02f);
    EXPECT_EQ(PositionOf("other"), Vec2(3, 0));
    // The four top-level parts are swing, other, tied and the lone cord end b; a is a member of
    // tied.
    EXPECT_EQ(PartsManager::GetTransform()->ChildCount(), 4u);
    EXPECT_TRUE(Object::Find("a"));
}

}  // namespace
