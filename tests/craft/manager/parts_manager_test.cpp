/*
 * Covers the editor's handling of a craft: building it from a document, saving it back, and
 * adding, copying, grouping and deleting parts. Most tests open a document, act through
 * PartsManager or by tapping on the stage, and then look at the selection, the undo history or the
 * saved JSON. Building is spread over frames, so tests that start a load directly have to run
 * frames before they look at the result. Parts are found by name again after a rebuild, since the
 * earlier objects have been replaced.
 */
#include <functional>

#include "app/state/scene_vurizoz_data.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/play/hit_action_object.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "online/records/craft_slot_data.h"
#include "support/craft_test.h"

namespace {

using namespace velmor::physics::craft;
using testing::ElementsAre;
using testing::EndsWith;

class PartsManagerTest : public CraftTest {
protected:
    static Ref<CraftParts> Editable(std::string_view name) { return Part(name).As<CraftParts>(); }
    // Asks which types a craft with just this one part would still have to load; an empty answer
    // means that the model is already held.
    static bool IsLoaded(const char* uuid) {
        return PartsManager::GetNewLoadUUIDList(CraftOf({PartOf("", uuid)})->PartsList()).empty();
    }
};

TEST_F(PartsManagerTest, PlayAndBackLeavesTheDocumentAsItWas) {
    // These thousandths come out one less when they are divided and multiplied again in single precision.
    std::vector<int> fragile;
    // Collects the first four such numbers. The search has no upper limit and ends because the
    // round trip in single precision does lose some values.
    for (int n = 1; fragile.size() < 4; ++n)
        if (DeployParts::ConvertFloatToInt(DeployParts::ConvertIntToFloat(n)) != n) fragile.push_back(n);

    Open(CraftOf({
        PartOf("plain", "1", {-4, 0})
            .Set("parts_pos_y", fragile[0])
            .Set("parts_scale_x", fragile[1])
            .Set("parts_reversal_x", true)
            .Set("parts_physics_material", {{"parts_bounciness", fragile[2]}, {"parts_friction", 0}})
            .Members({PartOf::CordEnd("a", "b", true, {0.1f, 0.2f})}),
        PartOf::Group(
            "group", {2, 1},
            {PartOf("m1", "2", {-1, 0}).Target(), PartOf("m2", "239", {1, 0}), PartOf::CordEnd("b", "a", false)})
            .Angle(33.3f)
            .Scale({1.7f, 0.6f})
            .Hinged(),
        PartOf("text", "241", {0, 3}).Set("parts_text", "線を\n描こう"),
        PartOf("wind", "433", {0, -3})
            .Set("parts_area_effector", {{"fource_area_power", fragile[3]}, {"fource_area_angle", -45500}}),
    }));
    const Json before = Saved();
    // Groups, their members and cord ends all count: plain, a, group, m1, m2, b, text and wind
    // make 8.
    EXPECT_EQ(before["parts_num"], 8);
    // Makes sure that the first save already holds the exact values; otherwise both saves could be
    // off by the same amount and still be equal. The colon and comma stop a short number from
    // matching inside a longer one.
    for (const int n : fragile) EXPECT_THAT(before.dump(), testing::HasSubstr(fmt::format(":{},", n)));
    Look("mixed_craft");

    Play();
    Frames(30);
    BackToEditor();
    EXPECT_EQ(Saved(), before);
}

TEST_F(PartsManagerTest, ACraftThatCannotBeBuiltSaysSoOnceAndIsNeverSavedInPart) {
    const PartOf good("good", "1");
    // The faults sit at different depths: an unknown type, a value of the wrong kind, a zone
    // without its values inside a group, and a floor flag that is a number. The fourth craft has
    // two faults, in a member and in its group, and must still give a single warning.
    const Document crafts[] = {
        CraftOf({good, PartOf("unknown", "no such type")}),
        CraftOf({good, PartOf("surface", "2").Set("parts_physics_material", {{"parts_friction", "high"}})}),
        CraftOf({good, PartOf::Group("group", {}, {PartOf("zone", "433").Set("parts_area_effector", Json::object())})}),
        CraftOf({good, PartOf::Group("group", {}, {PartOf("zone", "433").Set("parts_area_effector", Json::object())})
                           .Set("parts_physics_material", {{"parts_friction", "high"}})}),
        CraftOf({good}, {}, {{"is_floor_top", 1}}),
    };
    for (const Document& craft : crafts) {
        log.Clear();
        PhysicsPersonalManager::UpDateEditData(craft);
        PartsManager::LoadCraftPartsList();
        Frames(40);
        driver->Wait(Showing("読み込みに失敗しました\n対象のパーツの情報が存在しません。"));
        EXPECT_EQ(std::ranges::count(log.Lines(), Log::Level::Warning, &LogCapture::Line::level), 1)
            << "the build stops at its first failure";
        // The good part could have been built before the failure, so saving now would replace the
        // craft with a fragment. The save is refused and the document must be unchanged.
        EXPECT_FALSE(PartsManager::SavePartsList());
        EXPECT_EQ(PhysicsPersonalManager::EditData(), craft);
        driver->Tap(Showing("アプリ終了"));
        // Waits for this dialog to go, so that the next craft is not judged by the one already on
        // screen.
        driver->RunUntil([] { return !Object::Find("DialogCommon"); });
    }
    EXPECT_TRUE(Scenes::IsQuitting());
}

TEST_F(PartsManagerTest, OddButReadableCraftsOpenAndPlay) {
    // Two million units are 2,000,000,000 thousandths, just within the range of a 32-bit integer.
    // The list also has a group with no members, a scale of zero, a missing type, a cord end
    // without a cord record and two parts of the same name.
    Open(CraftOf({PartOf::Group("empty", {}, {}), PartOf("flat", "1").Scale({0, 0}).Hinged(),
                  PartOf("vast", "2", {2e6f, -2e6f}).Scale({2e6f, -2e6f}).Set("parts_weight", INT32_MIN),
                  PartOf("typeless", ""), PartOf("range", "239").Set("parts_base_name", ""),
                  PartOf("mute", "1", {3, 0}).Set("parts_object_tag", "Brix_TextObject"), PartOf("cordless", "375"),
                  PartOf("twin", "2", {-3, 0}), PartOf("twin", "2", {-3, 1})}));
    // The empty base name must not keep the part from being recognised by its uuid.
    EXPECT_EQ(Part("range")->Uuid(), "239");
    Play();
    Frames(30);
    BackToEditor();
    // Odd parts are kept rather than dropped: all nine are saved, including both twins.
    EXPECT_EQ(Saved()["parts_list"].size(), 9u);
}

TEST_F(PartsManagerTest, ALaterRebuildReplacesOneUnderWay) {
    PhysicsPersonalManager::UpDateEditData(CraftOf({PartOf("first", "1")}));
    PartsManager::LoadCraftPartsList();
    // One frame lets the first build begin, so that the second has something to interrupt.
    Frames();
    Open(CraftOf({PartOf("second", "2")}));
    // Gives leftovers of the first build time to appear, if there were any.
    Frames(30);
    EXPECT_THAT(PartsManager::TopLevelParts(), ElementsAre(Editable("second")));
}

TEST_F(PartsManagerTest, NewPartsGetNamesOfTheirOwnAndOneUndoEntryEach) {
    EXPECT_THAT(PartsManager::CreateUniqueName(), testing::MatchesRegex("20[0-9]{15}"));
    // Two names asked for in immediate succession must still differ.
    EXPECT_NE(PartsManager::CreateUniqueName(), PartsManager::CreateUniqueName());

    const Ref<CraftParts> end = AddFromList("375");
    const Ref<Object> other = end->ElasticCord()->LinkObject()->object();
    EXPECT_THAT(end->object()->Name(), EndsWith("_A"));
    EXPECT_THAT(other->Name(), EndsWith("_B"));
    // The pair stands 2 apart, and adding both ends makes one undo entry, so that a single undo
    // takes back the whole cord.
    EXPECT_EQ(end->object()->Position().x - other->Position().x, 2);
    EXPECT_EQ(HistoryManager::HistorySize(), 1);

    EXPECT_EQ(AddFromList("241")->TextMessage(), "テキストを入力");
    // The record is in thousandths, so this is a power of 250.
    EXPECT_EQ(AddFromList("434")->GetDeployData()->PointEffectorData()["point_effector_power"], 250000);
    EXPECT_EQ(HistoryManager::HistorySize(), 3);
}

TEST_F(PartsManagerTest, NoPartOfASetCanBeEditedBeforeTheWholeSetIsRecorded) {
    const auto set = PartsManager::GetPartsInformation("121");
    PartsManager::AddPartsToLoadAsset(set);
    // Stops as soon as the parts count as deployed and lets no further frame pass, because the
    // history entry must already exist at that moment with the main part and its dependents.
    driver->RunUntil(PartsManager::IsPartsDeployed);
    ASSERT_EQ(HistoryManager::HistorySize(), 1);
    EXPECT_EQ(HistoryManager::GetHistory(0)->NextData.PartsList.size(), 1 + set->dependencies.size());
}

TEST_F(PartsManagerTest, AMemberIsNeverSelectedByItselfWhateverHoldsIt) {
    Open(CraftOf({PartOf("holder", "1").Members({PartOf("held", "2", {2, 0})})}));
    driver->TapAt(PixelOf({2, 0}));
    // The tap lands on the member, but it selects neither the member nor its holder, although the
    // holder is an ordinary part and not a group.
    EXPECT_FALSE(SelectCursor::IsSelect());
}

TEST_F(PartsManagerTest, ACopiedCordIsAPairOfItsOwn) {
    const Ref<ElasticCordObject> original = AddFromList("375")->ElasticCord();
    driver->Tap("PushButtonDuplicate");
    const Ref<ElasticCordObject> copy = SelectCursor::GetSelectParts()->ElasticCord();
    // Changes one end of the copy. Its partner must take over the value, while the original pair
    // keeps 100; a copy still linked to the original would fail one of the two.
    copy->UpdateSpring(10, 20);
    Frames(2);
    EXPECT_EQ(copy->LinkObject()->LinkObject(), copy);
    EXPECT_EQ(copy->LinkObject()->GetElasticCordData().ExtendValue, 10);
    EXPECT_EQ(original->LinkObject()->LinkObject(), original);
    EXPECT_EQ(original->LinkObject()->GetElasticCordData().ExtendValue, 100);
}

TEST_F(PartsManagerTest, ACopyStandsBesideItsOriginalAndEverythingInItHasANameOfItsOwn) {
    const PartOf inner = PartOf::Group("inner", {1, 0}, {PartOf("q", "1"), PartOf("r", "2", {0, 1})});
    Open(CraftOf({PartOf("edge", "1", {17.8f, 13.9f}), PartOf("text", "241", {2, 3}).Set("parts_text", "字"),
                  PartOf::Group("group", {-2, -2}, {PartOf("p", "1"), inner, PartOf("range", "239", {2, 0})})}));
    const struct {
        const char* name;
        Vec2 at;
        std::string suffix;
    } cases[] = {{"edge", {17.3f, 13.4f}, ""}, {"text", {2.5f, 3.5f}, "_text"}, {"group", {-1.5f, -1.5f}, "_group"}};
    // A copy normally stands 0.5 further along both axes, as from (2, 3) to (2.5, 3.5). Near the
    // corner of the field it goes the other way, from (17.8, 13.9) to (17.3, 13.4).
    for (const auto& [name, at, suffix] : cases) {
        PartsManager::SelectParts(Editable(name));
        ASSERT_TRUE(PartsManager::ReplicateSelectParts());
        const Ref<CraftParts> copy = SelectCursor::GetSelectParts();
        ASSERT_NE(copy, Editable(name));
        EXPECT_LT(glm::distance(Vec2(copy->object()->LocalPosition()), at), 1e-4f) << name;
        EXPECT_THAT(copy->object()->Name(), testing::MatchesRegex("[0-9]{17}" + suffix));
    }

    // Depth first, so that no two members of a nested group share a name.
    std::vector<std::string> names;
    // Visits a member before that member's own members, which gives the order p, inner, q, r,
    // range.
    const std::function<void(const CraftParts&)> collect = [&](const CraftParts& group) {
        for (const Ref<CraftParts>& member : group.Members<CraftParts>()) {
            names.emplace_back(member->object()->Name());
            collect(*member);
        }
    };
    // The copy of the group is still selected because the group is the last case above; the names
    // below depend on that order.
    collect(*SelectCursor::GetSelectParts());
    ASSERT_EQ(names.size(), 5u);
    const std::string base = names[0].substr(0, 17);
    EXPECT_THAT(base, testing::MatchesRegex("[0-9]{17}"));
    // One counter runs through both levels, so q and r inside the inner group get 2 and 3 instead
    // of starting again at 0.
    EXPECT_THAT(names, ElementsAre(base + "_0", base + "_1", base + "_2", base + "_3", base + "_clearRange_4"));
}

TEST_F(PartsManagerTest, SmallerPartsLieInFrontAndAModelGoesWithItsLastPart) {
    Open(CraftOf({PartOf("large", "1").Scale({4, 4}), PartOf("small", "1"), PartOf("middle", "2").Scale({2, 2})}));
    EXPECT_THAT(PartsManager::TopLevelParts(), ElementsAre(Editable("small"), Editable("middle"), Editable("large")));

    // The parts lie on top of each other, so each tap takes the smallest one left. Deleting small
    // keeps type 1 loaded because large still uses it; middle was the last part of type 2 and
    // large the last of type 1, so their models go.
    for (const auto& [name, uuid, stays] :
         {std::tuple{"small", "1", true}, {"middle", "2", false}, {"large", "1", false}}) {
        driver->TapAt(PixelOf({0, 0}));
        EXPECT_EQ(SelectCursor::GetSelectParts(), Editable(name));
        driver->Tap("PushButtonPartsDelete");
        Frames(20);
        EXPECT_EQ(IsLoaded(uuid), stays) << name;
    }
}

TEST_F(PartsManagerTest, ASelectionRecordsItsMembersAsTheyAreLeftWhenItEnds) {
    Open(CraftOf({PartOf("turned", "1", {-1, 0}).Angle(90), PartOf("plain", "1", {1, 0})}));
    PartsManager::TempGrouping({Part("turned")->object(), Part("plain")->object()});
    const Ref<CraftParts> selection = SelectCursor::GetSelectParts();
    // Stretches the selection along x. The turned part lies at 90 degrees, so for it the stretch
    // runs along its own y axis, and simply multiplying the scales by component would be wrong.
    selection->object()->SetLocalScale({1.5f, 1, 1});
    std::map<std::string, Vec3> recorded;
    // Taken while the selection still exists, to be compared with the parts once it has been
    // dissolved.
    for (const auto& record : selection->GetDeployDataList()) recorded[record->ObjectName()] = record->Scale();

    PartsManager::DeselectParts();
    Frames();
    for (const char* name : {"turned", "plain"})
        EXPECT_LT(glm::distance(recorded[name], Part(name)->GetDeployData()->Scale()), 0.002f) << name;
}

TEST_F(PartsManagerTest, ATurnedGroupKeepsItsFrameAndItsMembersKeepTheirPlaces) {
    Open(CraftOf({PartOf("left", "1", {-1, 0}).Set("parts_weight", 2000), PartOf("right", "1", {3, 0}).Fixed()}));
    PartsManager::TempGrouping({Part("left")->object(), Part("right")->object()});
    const Ref<CraftParts> group = SelectCursor::GetSelectParts();
    // The group adds up its members' weights, 2 and the default 1, and one fixed member makes the
    // whole group kinematic.
    EXPECT_EQ(group->Weight(), 3);
    EXPECT_TRUE(group->IsKinematic());
    group->object()->SetLocalRotation({90});
    PartsManager::SetGroupParts();

    const std::string name = group->object()->Name();
    // Called for its effect and not its result: the document opened next has to contain the new
    // group.
    Saved();
    Open(PhysicsPersonalManager::EditData());
    const Vec2 frame = Editable(name)->SelectCollider()->Bounds().Size();
    // The parts span x from -1.5 to 3.5, a frame of 5 by 1 that a quarter turn makes 1 by 5. A
    // frame measured afresh along the axes of the turned group would have to give the same.
    EXPECT_NEAR(frame.x, 1, 0.15f);
    EXPECT_NEAR(frame.y, 5, 0.15f);

    PartsManager::SelectParts(Editable(name));
    PartsManager::ReleaseGroupParts();
    Frames();
    // The group's centre is (1, 0) and this part lay 2 to the right of it; the quarter turn puts
    // it 2 above, at (1, 2), and releasing the group must leave it there.
    EXPECT_LT(glm::distance(PositionOf("right"), Vec2(1, 2)), 0.01f);
    EXPECT_EQ(PartsManager::GetTransform()->ChildCount(), 2u);
}

TEST_F(PartsManagerTest, AnAreaThatLosesAReactionGetsItsOwnColourBack) {
    // A selection of several parts may give one to a goal range or a no-draw area.
    HitActionData reaction;
    reaction.UpDateData(true, false, define::HIT_OBJECT_TYPE::DRAW, define::HIT_ACTION_TYPE::KINEMATIC, 100,
                        define::MOVE_TYPE::MOVE);
    for (const char* type : {"239", "240"}) {
        Open(CraftOf({PartOf("area", type)}));
        const Ref<SpriteRenderer> sprite = Part("area")->PrefabParts()->Get<SpriteRenderer>();
        // Read before the reaction is set, as the colour depends on the type of area.
        const Color own = sprite->color;
        Part("area")->SetHitAction(reaction.ConvertJson());
        EXPECT_NE(sprite->color, own) << type;
        // A null record takes the reaction away again.
        Part("area")->SetHitAction(Json());
        EXPECT_EQ(sprite->color, own) << type;
    }
}

TEST_F(PartsManagerTest, ATextOfTheOldVersionMovesOnce) {
    *SceneVurizozData::SlotData = std::make_shared<CraftSlotData>();
    (*SceneVurizozData::SlotData)->AppVersion = "1.8.0";
    Open(CraftOf({PartOf("text", "241", {0, 1}).Set("parts_text", "古い")}));
    Play();
    BackToEditor();
    // The text moves down by 0.2 when it is first opened. Play and the way back build the craft
    // again, and a second move would have put it at 0.6.
    EXPECT_NEAR(PositionOf("text").y, 0.8f, 0.002f);
    // A text added now is not an old one, so it stays exactly where it was placed.
    EXPECT_EQ(AddFromList("241")->object()->Position().y, 0);
}

}  // namespace
