/*
 * Drives the craft editor with simulated fingers and checks the buttons that surround a selected
 * part. The tests build a small craft or add a part from the list, select it, work one or more
 * buttons, and then read back the pose, the stored data or the history size. Gestures are given in
 * screen pixels, with x growing to the right and y upwards, while part positions are in world
 * units. The history size shows whether a gesture became one undoable step or none. A second
 * fixture repeats a layout check for several screen sizes.
 */
#include "app/dialogs/dialog_manager.h"
#include "app/dialogs/dialog_text_input.h"
#include "app/event_system_monitor.h"
#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_action_base.h"
#include "editor/selection/select_cursor.h"
#include "engine/input/pointers.h"
#include "engine/physics/collider.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "support/editor_test.h"

namespace {

using namespace velmor::physics::craft;
using define::SpecalPartsUUID;

// The list is collected afresh on each call, so it has to be read again after the selection
// changes.
std::vector<Ref<SelectActionBase>> ShownButtons() {
    return SelectCursor::GetTransform()->GetAllInChildren<SelectActionBase>();
}

/// Their class names without the common start, sorted.
std::string ShownNames() {
    std::set<std::string> names;
    // Cutting the common start turns "SelectActionScaleAll" into "ScaleAll". substr throws if a
    // name is shorter than that start. The set sorts the names and merges equal ones, so the
    // expected strings must be in sorted order too.
    for (const auto& button : ShownButtons()) names.insert(button->object()->Name().substr(strlen("SelectAction")));
    return fmt::to_string(fmt::join(names, " "));
}

class CursorTest : public EditorTest {
protected:
    // The part has to be named "part", because both the tap here and Pose look it up by that name.
    void Select(const PartOf& part) {
        Open(CraftOf({part}));
        TapPart("part");
    }
    static Transform Pose() { return Part("part")->object()->LocalTransform(); }
};

TEST_F(CursorTest, EachKindOfPartGetsItsButtons) {
    const std::string usual = "Option Rotation Rotation15 Scale ScaleAll";
    const std::pair<const char*, std::string> kinds[] = {
        {"1", usual},
        {SpecalPartsUUID::PARTS_CLEAR_RANGE, usual},
        {SpecalPartsUUID::PARTS_TEXT_OBJECT, usual + " TextInput"},
        {SpecalPartsUUID::PARTS_AREA_EFFECTPOR, "AreaEffectorRotation " + usual},
        {SpecalPartsUUID::PARTS_ELASTIC_CORD, "ElasticOption ElasticScaleCord"}};
    for (const auto& [type, buttons] : kinds) {
        AddFromList(type);
        Frames(12);
        EXPECT_EQ(ShownNames(), buttons) << type;
        Look(fmt::format("cursor_{}", type));
        // Deleting the part before the next round leaves one part at a time, and the empty list
        // after the loop shows that the deletion worked for each kind.
        driver->Tap("PushButtonPartsDelete");
    }
    EXPECT_THAT(PartsManager::TopLevelParts(), testing::IsEmpty());
}

TEST_F(CursorTest, ASecondFingerMayDeleteTheSelection) {
    Open(CraftOf({PartOf("part", "1"), PartOf("other", "1", {3, 0})}));
    // The first finger stays down while the second taps delete, so it is lifted only after the
    // thing it was holding has gone.
    const auto deleteWhileHolding = [&](Vec2 pixel) {
        driver->Down(0, pixel);
        driver->Down(1, driver->Aim("PushButtonPartsDelete"));
        driver->Up(1);
        driver->Up(0);
    };
    TapPart("part");
    deleteWhileHolding(PixelOf(PositionOf("part")));
    Frames(30);
    EXPECT_FALSE(SelectCursor::GetTransform()->IsActive());

    // The parameter dialog looks at the selection itself, and without one its OK only closes it.
    TapPart("other");
    // Here the held thing is the option button, whose release comes after the deletion, so the
    // dialog opens with nothing selected.
    deleteWhileHolding(driver->Aim("SelectActionOption"));
    driver->Tap("PushBottonOK");
    driver->RunUntil([] { return DialogManager::IsClose(); });
    EXPECT_THAT(PartsManager::TopLevelParts(), testing::IsEmpty());
    // The two deletions account for both entries, so closing the dialog with OK added none.
    EXPECT_EQ(HistoryManager::HistorySize(), 2);
}

TEST_F(CursorTest, APartTurnsAsTheFingerGoesAroundIt) {
    Select(PartOf("part", "1").Angle(100));
    // Each pixel counts for half a degree, and its sign depends on where the finger is relative to
    // the part. At the upper left, moving right and moving up both turn clockwise, so {4, 10}
    // gives -(4 + 10) / 2 = -7. At the lower left, moving right turns the other way, so the same
    // move gives 2 - 5 = -3.
    const struct {
        Vec2 quadrant, move;
        float turn;
    } cases[] = {{{1, 1}, {10, 0}, -5},
                 {{1, -1}, {10, 0}, 5},
                 {{1, 1}, {0, 10}, 5},
                 {{-1, 1}, {4, 10}, -7},
                 {{-1, -1}, {4, 10}, -3}};
    driver->Down(0, driver->Aim("SelectActionRotation"));
    for (const auto& [quadrant, move, turn] : cases) {
        // This jump into the quadrant turns the part as well, so the angle is read after it and
        // only the second move is measured.
        driver->Move(0, PixelOf(quadrant));
        const float before = Pose().rotation.angle;
        driver->Move(0, PixelOf(quadrant) + move);
        // The remainder brings the difference into -180 to 180, so a turn that passes 0 or 360
        // still compares correctly.
        EXPECT_NEAR(std::remainder(Pose().rotation.angle - before, 360), turn, 0.001f);
    }
    driver->Up(0);
    // A tap without a move must not add to the single entry left by the drag.
    driver->Tap("SelectActionRotation");
    EXPECT_EQ(HistoryManager::HistorySize(), 1);
}

TEST_F(CursorTest, TheSteppedTurnLandsOnMultiplesOfFifteen) {
    // The button is above and left of the part, where each pixel to the left is half a degree.
    const struct {
        float start;
        std::vector<float> gestures;
        float end;
    } cases[] = {{0, {14}, 0}, {0, {14, 1}, 15}, {7, {15}, 15}, {7, {15, 8}, 30}, {7, {-15}, 0}, {7, {-15, -7}, 345}};
    for (const auto& [start, gestures, end] : cases) {
        Select(PartOf("part", "1").Angle(start));
        // Starting on a whole pixel keeps the differences between finger positions exact, which
        // matters where a sum lands right on a step, as 14 + 1 does.
        Vec2 finger = glm::round(driver->Aim("SelectActionRotation15"));
        driver->Down(0, finger);
        for (const float degrees : gestures) driver->Move(0, finger -= Vec2(2 * degrees, 0));
        driver->Up(0);
        EXPECT_FLOAT_EQ(Pose().rotation.angle, end) << start << " by " << testing::PrintToString(gestures);
    }
}

TEST_F(CursorTest, AZonesForceTurnsWithoutTheZone) {
    const Ref<CraftParts> zone = AddFromList(SpecalPartsUUID::PARTS_AREA_EFFECTPOR);
    DragButton("SelectActionAreaEffectorRotation", {{14, 0}});
    // Angles read back from 0 upwards, so 350 stands for ten degrees below zero. The object's own
    // rotation must stay 0.
    EXPECT_NEAR(zone->AreaEffector()->Angle(), 350, 0.001f);
    EXPECT_EQ(zone->object()->LocalRotation().angle, 0);
    Undo();
    EXPECT_EQ(zone->AreaEffector()->Angle(), 0);
}

TEST_F(CursorTest, PullingScalesWithinTheLimits) {
    // 144 pixels away from the part double it. The free handle is below the part, the even one above.
    const struct {
        const char* button;
        Vec2 start;
        std::vector<Vec2> moves;
        Vec2 end;
    } cases[] = {{"SelectActionScale", {1, 1}, {{72, 36}}, {1.5f, 0.75f}},
                 {"SelectActionScale", {1, 60}, {{-400, -144}}, {0.05f, 100}},
                 {"SelectActionScaleAll", {1, 2}, {{72, 0}, {0, 72}}, {1, 2}},
                 {"SelectActionScaleAll", {1, 2}, {{144, 72}}, {1.5f, 3}},
                 {"SelectActionScaleAll", {1, 2}, {{1, 0}, {0, 1}}, Vec2(1, 2) * (145 / 144.f)},
                 {"SelectActionScaleAll", {1, 2}, {{-300, -300}}, {0.05f, 0.1f}},
                 {"SelectActionScaleAll", {1, 80}, {{144, 144}}, {1.25f, 100}}};
    for (const auto& [button, start, moves, end] : cases) {
        Select(PartOf("part", "1").Scale(start));
        DragButton(button, moves);
        EXPECT_LT(glm::distance(Vec2(Pose().scale), end), 0.001f) << button << " to " << end.x << ", " << end.y;
    }

    Open(CraftOf({PartOf("small", "1", {-1, 0}).Scale({0.1f, 0.1f}), PartOf("large", "1", {1, 0})}));
    DragBox({-3, -3}, {3, 3});
    // In a selection of several parts the lower limit holds for the smallest one. The small part
    // can only halve, from 0.1 to 0.05, however far the pull goes.
    DragButton("SelectActionScaleAll", {{-300, -300}});
    EXPECT_NEAR(Part("small")->object()->WorldScale().x, 0.05f, 0.001f);
}

TEST_F(CursorTest, ACordsWidthFollowsEvenASlowPull) {
    Open(CraftOf({PartOf::CordEnd("a", "b", true), PartOf::CordEnd("b", "a", false, {4, 0})}));
    const auto width = [] { return Part("b")->ElasticCord()->GetElasticCordData().LineThick; };
    TapPart("a");
    // Thirty moves of one pixel check that small steps add up instead of being rounded away one by
    // one.
    DragButton("SelectActionElasticScaleCord", std::vector<Vec2>(30, {1, 1}));
    EXPECT_EQ(width(), 21);
    DragButton("SelectActionElasticScaleCord", {{200, 200}});
    EXPECT_EQ(width(), 100);
    DragButton("SelectActionElasticScaleCord", {{-200, -200}});
    EXPECT_EQ(width(), 1);
    // Each pull is one history entry, so undoing two of them brings back the width after the slow
    // pull.
    Undo(2);
    EXPECT_EQ(width(), 21);
}

TEST_F(CursorTest, CordsAreAttachedAndGroupsFixedAndBothReleased) {
    Open(CraftOf({PartOf("one", "1", {-1, 0}), PartOf("two", "2", {1, 0}).Hinged(),
                  PartOf::CordEnd("a", "b", true, {-4, 3}), PartOf::CordEnd("b", "a", false, {4, -4})}));
    DragBox({-2, -2}, {2, 2});
    driver->Tap(Showing("グループ"));
    const Ref<CraftParts> group = SelectCursor::GetSelectParts();
    EXPECT_EQ(group->object()->Tag(), define::Tag::TAG_GROUP);

    // The cord end starts at {-4, 3}, so this drag puts it on part "one", a member of the group.
    DragPart("a", {3, -3});
    driver->Tap(Showing("つなぐ"));
    // Connecting hands the selection over to what the cord was attached to, here the group rather
    // than the member under it.
    EXPECT_TRUE(SelectCursor::IsSelect(group) && Part("a")->ElasticCord()->IsConnected());
    Frames(12);
    Look("cursor_group");

    driver->Down(0, driver->Aim(Showing("はずす")));
    // Switching the event system off during the press cancels it, so the release button never gets
    // to act.
    EventSystemMonitor::SetActive(false);
    Frames();
    EventSystemMonitor::SetActive(true);
    EXPECT_TRUE(Part("a")->ElasticCord()->IsConnected()) << "a cancelled press does nothing";
    // Once the button is pressed, sliding the finger far away from it before lifting still
    // releases the cord.
    driver->Drag(driver->Aim(Showing("はずす")), {300, 50});
    EXPECT_FALSE(Part("a")->ElasticCord()->IsConnected());

    TapPart("two");
    driver->Tap(Showing("ばらす"));
    // The two former members count as top-level parts again, next to the two cord ends.
    EXPECT_EQ(PartsManager::TopLevelParts().size(), 4);
}

TEST_F(CursorTest, OnlyAConfirmedNewTextIsAnEdit) {
    const Ref<CraftParts> part = AddFromList(SpecalPartsUUID::PARTS_TEXT_OBJECT);
    const float width = part->SelectCollider()->Bounds().Size().x;
    // The rounds are a cancelled text, a new text and the same text confirmed again. Only the
    // second may enter the history, which is why a single undo further down brings back the
    // initial text.
    for (const auto& [text, button] :
         {std::pair{"やめた", "PushButtonCansel"}, {"あ", "PushButtonOK"}, {"あ", "PushButtonOK"}}) {
        driver->Tap("SelectActionTextInput");
        driver->Fill("m_InputField", text);
        driver->Tap(button);
        driver->RunUntil([] { return !DialogTextInput::Instance(); });
    }
    EXPECT_EQ(part->TextMessage(), "あ");
    // One character replaces seven, so the collider must have been fitted to the new text.
    EXPECT_LT(part->SelectCollider()->Bounds().Size().x, width / 2);
    Undo();
    EXPECT_EQ(part->TextMessage(), "テキストを入力");
}

class CursorLayoutTest : public testing::WithParamInterface<glm::ivec2>, public EditorTest {
protected:
    CursorLayoutTest() : EditorTest(GetParam()) {}

    static void ExpectRoomForAll(const CraftParts& part) {
        const Rect screen{{0, 0}, Display::Size()};
        // It starts with the buttons of the bar and gains each cursor button once checked, so a
        // cursor button is compared with the bar and with the cursor buttons before it.
        std::vector<Rect> taken;
        for (const auto& button : Object::Find("CraftModeUIManager")->GetAllInChildren<ui::Button>())
            taken.push_back(button->area()->ScreenRect());
        for (const auto& button : ShownButtons()) {
            const Rect rect = button->area()->ScreenRect();
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button->object()->Name();
            for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other)) << button->object()->Name();
            taken.push_back(rect);
        }
        // The centre and four points around it must still pick the part itself, so a button lying
        // over any of them fails here.
        for (const Vec2 offset : {Vec2(0), Vec2(0.35f), Vec2(-0.35f), Vec2(0.35f, -0.35f), Vec2(-0.35f, 0.35f)})
            EXPECT_EQ(Pointers::Pick(PixelOf(Vec2(part.object()->Position()) + offset)),
                      part.SelectCollider()->object());
    }
};

TEST_P(CursorLayoutTest, TheButtonsCoverNeitherEachOtherNorTheBarNorThePart) {
    Open(CraftOf({PartOf::Group("part", {}, {PartOf("square", "1"), PartOf::CordEnd("a", "b", true)}),
                  PartOf::CordEnd("b", "a", false, {12, 0})}));
    TapPart("part");
    Frames(12);
    // Without buttons the loops in ExpectRoomForAll would pass with nothing checked, so the count
    // is settled first.
    ASSERT_EQ(ShownButtons().size(), 7);
    const Ref<CraftParts> part = SelectCursor::GetSelectParts();
    // Half steps are exact in binary, so both loops reach their upper ends and cover 25 by 19
    // places.
    for (float x = -6; x <= 6; x += 0.5f) {
        for (float y = -4.5f; y <= 4.5f; y += 0.5f) {
            SCOPED_TRACE(fmt::format("at {}, {}", x, y));
            part->object()->SetPosition({x, y, 0});
            // The part was moved directly and not by a gesture, so it is selected again before the
            // buttons are measured.
            SelectCursor::Reselect();
            ExpectRoomForAll(*part);
        }
    }
    Look(fmt::format("cursor_corner_{}", GetParam().x));
    DragPart("part", {-1, -1});
    OpenHistory();
    Frames(12);
    Look(fmt::format("history_{}", GetParam().x));
}

INSTANTIATE_TEST_SUITE_P(Screens, CursorLayoutTest,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2160, 1080)));

}  // namespace
