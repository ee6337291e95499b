/*
 * Builds one craft with the tools of the editor and plays it until it is cleared. The driver taps
 * and drags as a user would, while the results are read straight from the game's own managers. The
 * stages must run in the order of the test at the end: the counts of parts assume what earlier
 * stages left, and the cord needs the roof and the heart to hang between.
 */
#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/panels/settings/settings_ui_manager.h"
#include "editor/selection/select_cursor.h"
#include "support/editor_test.h"

namespace {

using namespace velmor::physics::craft;

/// Builds the README's first puzzle, a ball to be pushed off a shelf, and decorates it with the remaining tools.
class EveryToolJourney : public EditorTest {
protected:
    /// Takes a part from the list and drags it there; gives its name.
    std::string Place(const char* folder, const char* type, Vec2 position) {
        // Counted before the list is opened, so that the wait below can tell when the new part has
        // arrived.
        const size_t before = PartCount();
        driver->Tap("PushButtonPartsList");
        driver->Wait("PushCloseList");
        // The list may open inside a folder, in which case the way back to the folders comes
        // first.
        if (!Driver::FindAll("BackIcon").empty()) driver->Tap("BackIcon");
        driver->Tap(Showing(folder));
        driver->Tap(Showing(type));
        driver->RunUntil([&] { return PartCount() > before; }, type);
        WaitFor(PLAY_MODE::CRAFT);
        // A new part arrives selected, which is how its name is found.
        const std::string name = Selected();
        MoveTo(name, position);
        return name;
    }
    // DragPart takes a distance, so the present position is subtracted: from (1, 1) to (0, -2) the
    // drag is (-1, -3).
    void MoveTo(const std::string& name, Vec2 position) { DragPart(name, position - PositionOf(name)); }
    void Confirm(const char* button) {
        driver->Tap(button);
        WaitFor(PLAY_MODE::CRAFT);
    }
    void SetMovement(const char* movement) {
        driver->Tap("SelectActionOption");
        driver->Choose("m_DropdownActionList", movement);
        Confirm("PushBottonOK");
    }
    // A group counts as one part, whatever it holds.
    static size_t PartCount() { return PartsManager::TopLevelParts().size(); }

    // The star is there to be deleted, so that clearing the craft is tested on something.
    void StartOver() {
        Place("いろいろな形", "星", {2, 2});
        driver->Tap("PushButtonGoal");
        driver->Tap("PushButtonAllDelete");
        driver->Tap("PushDelete");
        Confirm("PushButtonClose");
        EXPECT_EQ(PartCount(), 0);
    }

    void BuildShelfAndBall() {
        Place("基本の形", "四角", {0, -2});
        DragButton("SelectActionScale", {{288, 86}});
        SetMovement("動かない");

        const std::string ball = Place("基本の形", "円", {0, -0.5f});
        DragButton("SelectActionScaleAll", {{-29, -29}});
        driver->Tap("SelectActionOption");
        driver->Tap("m_ClearTarget");
        Confirm("PushBottonOK");
        driver->Tap("PushButtonTempPhysics");
        Frames(120);
        // The ball keeps the place it reached in the trial. It was put at -0.5, so a height near
        // -1.4 means that it fell and came to rest on the shelf.
        Confirm("PushButtonExit");
        EXPECT_NEAR(PositionOf(ball).y, -1.4f, 0.05f) << "the smaller ball has settled on the thinner shelf";
    }

    /// Gives the name of the group.
    std::string BuildRoof() {
        const std::string left = Place("棒と坂", "短い棒", {-4.4f, 3.5f});
        DragButton("SelectActionRotation15", {{-40, 0}, {-32, 0}});
        // This button turns in steps of 15 degrees, so the angle is exact, whereas the free
        // rotation below is only near its mark.
        EXPECT_EQ(Part(left)->object()->LocalRotation().angle, 30);
        driver->Tap("PushButtonDuplicate");
        const std::string right = Selected();
        MoveTo(right, {-3.5f, 3.5f});
        DragButton("SelectActionRotation", {{54, 0}, {60, 0}});
        // The copy starts at the 30 degrees of its original and is turned to 330, that is -30, so
        // the two bars lean against each other.
        EXPECT_NEAR(Part(right)->object()->LocalRotation().angle, 330, 1);

        // With shelf, ball and two bars there are four parts. Deleting one leaves 3, a step back
        // gives 4, a step forward 3 again, and the last step back restores the bar for the group.
        driver->Tap("PushButtonPartsDelete");
        OpenHistory();
        StepBack();
        StepForward();
        EXPECT_EQ(PartCount(), 3);
        StepBack();
        CloseHistory();

        for (const char* button : {"グループ", "ばらす", "グループ"}) {
            // The box takes in both bars but neither the shelf nor the ball. It is drawn only when
            // nothing is selected, since grouping and ungrouping may leave their parts selected.
            if (!SelectCursor::IsSelect()) DragBox({-1, 1}, {-5.5f, 4.5f});
            driver->Tap(Showing(button));
            Frames(12);
        }
        // The bars now count as one, beside the shelf and the ball.
        EXPECT_EQ(PartCount(), 3);
        SetMovement("動かない");
        return Selected();
    }

    void HangOn(const std::string& roof, const std::string& ornament) {
        const std::string end = Place("特殊パーツ", "ゴムひも", {-2, 1});
        DragButton("SelectActionElasticScaleCord", {{10, 10}});
        driver->Tap("SelectActionElasticOption");
        driver->Slide("m_ShrinkSlider", 0);
        Confirm("PushBottonOK");
        const ElasticCordData cord = Part(end)->ElasticCord()->GetElasticCordData();
        EXPECT_GT(cord.LineThick, 1);
        // The two ends of a cord are parts of their own. Place gives the name of one, and its data
        // names the other. Each is dragged onto its holder before it is tied.
        for (const auto& [loose, holder] : {std::pair{end, roof}, {cord.LinkObjectName, ornament}}) {
            MoveTo(loose, PositionOf(holder));
            driver->Tap(Showing("つなぐ"));
            Frames(12);
        }
    }

    void AddSignAndWind() {
        const std::string sign = Place("特殊パーツ", "テキスト", {2, 3.5f});
        driver->Tap("SelectActionTextInput");
        driver->Fill("m_InputField", "ボールを落とそう");
        Confirm("PushButtonOK");
        EXPECT_EQ(Part(sign)->TextMessage(), "ボールを落とそう");

        const std::string wind = Place("特殊パーツ", "風エリア", {4, -3});
        DragButton("SelectActionAreaEffectorRotation", {{-34, 0}});
        EXPECT_NE(Part(wind)->AreaEffector()->Angle(), 0);
    }

    void SetUpCraft() {
        driver->Tap("PushButtonZoomMode");
        driver->Slide("m_Slider", 9);
        driver->Tap("PushButtonZoomReset");
        Confirm("PushBottonZoomModeEnd");

        driver->Tap("PushButtonGoal");
        driver->Choose("m_ClearRange", "下の壁");
        driver->Tap("m_ToggleTop");
        driver->Choose("dropDown", "からくり工房");
        // The dialog cannot be left until the chosen track has loaded, so OK has to wait for it.
        driver->RunUntil(SettingsUIManager::CanExit, "the track to load");
        Confirm("PushButtonOK");
        EXPECT_TRUE(FloorManager::IsUseTop());
    }
};

TEST_F(EveryToolJourney, APuzzleIsBuiltTestedAndCleared) {
    StartOver();
    BuildShelfAndBall();
    // The roof must come first, because BuildRoof counts the parts and the heart would be one too
    // many.
    const std::string roof = BuildRoof(), heart = Place("いろいろな形", "ハート", {-4, 1});
    HangOn(roof, heart);
    AddSignAndWind();
    SetUpCraft();
    Look("every_tool");

    Play();
    Frames(60);
    // A line far to the right of the shelf, to show that the puzzle does not clear by itself or by
    // just any stroke.
    driver->Stroke({{5, 0}, {5.3f, 0}});
    Frames(180);
    EXPECT_FALSE(GoalManager::IsCleared());
    // The heart was placed at a height of 1 and would have dropped well below -1 in this time
    // without the cord.
    EXPECT_GT(PositionOf(heart).y, -1) << "the cord holds it";
    // A slanting line above the ball, which falls and knocks it off the shelf.
    driver->Stroke({{-0.8f, 0.4f}, {0.3f, 1.6f}});
    driver->RunUntil(GoalManager::IsCleared, "the ball to fall");
}

}  // namespace
