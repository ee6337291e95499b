/*
 * Draws lines with simulated fingers in a running craft and checks the balls, mass and motion that
 * come out. Each test calls Start, which opens a craft, plays it and waits for physics mode, and
 * then sends touches through the driver. Results are read back from tagged objects and from the
 * counters of PhysicsDrawManager. Balls appear as soon as a touch is sent, while falling needs
 * Frames, so the order of strokes and frames matters.
 */
#include "craft/play/draw_shape_manager.h"
#include "craft/play/physics_draw_manager.h"
#include "engine/physics/physics.h"
#include "support/craft_test.h"

namespace {

using namespace velmor::physics;
using namespace velmor::physics::craft;

class FingerDrawing : public CraftTest {
protected:
    void Start(const std::vector<PartOf>& parts = {}, Json floor = {}) {
        Open(CraftOf(parts, {}, std::move(floor)));
        Play();
        WaitFor(PLAY_MODE::PHYSICS);
    }
    static std::vector<Ref<Object>> Lines() { return Object::FindAllWithTag(define::Tag::TAG_DRAW_ROOT); }
    static std::vector<float> BallXs() {
        std::vector<float> xs;
        for (const auto& ball : Object::FindAllWithTag(define::Tag::TAG_DRAW_SPHERE)) xs.push_back(ball->Position().x);
        std::ranges::sort(xs);
        return xs;
    }
    static auto Near(const std::vector<float>& xs) { return testing::Pointwise(testing::FloatNear(0.001f), xs); }
};

TEST_F(FingerDrawing, ALineFollowsTheFingerAtOnceThenFallsAndRests) {
    Start();
    driver->Down(0, PixelOf({0, 0}));
    EXPECT_THAT(BallXs(), Near({0}));
    driver->Move(0, PixelOf({1, 0}));
    // A long move is filled from the previous ball onwards, so 0 comes twice, then in steps of
    // 0.16 up to 0.96, and a last ball sits under the finger: nine in all.
    const std::vector<float> filled{0, 0, 0.16f, 0.32f, 0.48f, 0.64f, 0.8f, 0.96f, 1};
    EXPECT_THAT(BallXs(), Near(filled));

    driver->Move(0, PixelOf({7, 0}));
    driver->Down(1, PixelOf({-3, 3}));
    driver->Move(1, PixelOf({-4, 3}));
    driver->Up(1);
    EXPECT_THAT(BallXs(), Near(filled)) << "neither a point outside the field nor a second finger draws";
    const Ref<Object> line = Lines().at(0);
    EXPECT_EQ(line->Position(), Vec3(0));

    driver->Up(0);
    EXPECT_LT(line->Position().y, 0);
    EXPECT_EQ(line->Get<RigidBody>()->Mass(), 9);
    Frames(120);
    const Transform resting = line->LocalTransform();
    // The balls were drawn at y = 0 with the line's own position at the origin, so that position
    // equals the drop: from 0 to the floor's top at -4.9 plus a ball's radius of 0.125.
    EXPECT_NEAR(resting.position.y, -4.9f + 0.125f, 0.02f);
    Frames(30);
    EXPECT_EQ(line->LocalTransform(), resting);
}

TEST_F(FingerDrawing, KeepsAwayFromPartsAreasAndLinesButNotFromGoalRanges) {
    Start({PartOf("block", "1", {-3, 0}).Fixed(), PartOf("area", "240", {2, 0}), PartOf("range", "239")});
    driver->Stroke({{2, 0}, {2.3f, 0}, {2.71f, 0}});
    EXPECT_THAT(Lines(), testing::IsEmpty());

    driver->Down(0, PixelOf({-3, 0}));
    // At -2.4 a ball of radius 0.125 still overlaps the block, whose edge is at -2.5, so the line
    // begins at -2.2. Twenty-one steps of 0.16 lead to 1.16, and the next ball, at 1.32, would
    // touch the area.
    for (const Vec2 point : {Vec2(-2.4f, 0), {-2.2f, 0}, {4, 0}, {4, 2}}) driver->Move(0, PixelOf(point));
    EXPECT_EQ(PhysicsDrawManager::DrawCount(), 1) << "the area has ended it";
    driver->Up(0);
    EXPECT_NEAR(BallXs().front(), -2.2f, 0.001f);
    EXPECT_NEAR(BallXs().back(), 1.16f, 0.001f);

    Frames(120);
    // The first line now rests at about -4.775, closer to this stroke than one ball's diameter, so
    // no second line may start.
    driver->Stroke({{0, -4.6f}, {0.5f, -4.6f}});
    EXPECT_EQ(PhysicsDrawManager::DrawCount(), 1);
}

TEST_F(FingerDrawing, GoingBackOverALineCanMakeItHeavy) {
    Start();
    for (const auto [retouches, mass] : {std::pair{79, 20}, {80, 99}}) {
        std::vector<Vec2> points;
        points.reserve(20 + retouches);
        for (int i = 0; i < 20; ++i) points.emplace_back(1 + 0.2f * static_cast<float>(i), 3);
        // With 79 retouches the stroke has 99 points and weighs as much as its 20 distinct balls;
        // the hundredth point raises the mass to 99.
        for (int i = 0; i < retouches; ++i) points.push_back(points[i % 10]);
        driver->Stroke(points);
        EXPECT_EQ(Lines().back()->Get<RigidBody>()->Mass(), mass);
        Frames(30);
    }
}

TEST_F(FingerDrawing, ALineThatFallsOutIsRemovedAndARetryEndsTheOneBeingDrawn) {
    Start({}, {{"is_floor_bottom", false}});
    driver->Stroke({{0, 0}, {1, 0}});
    Frames(150);
    EXPECT_EQ(PhysicsDrawManager::FieldDrawCount(), 9);
    Frames(60);
    EXPECT_EQ(PhysicsDrawManager::FieldDrawCount(), 0);
    EXPECT_THAT(Lines(), testing::IsEmpty());

    driver->Down(1, PixelOf({0, 0}));
    driver->Tap("PushButtonRetry");
    driver->Move(1, PixelOf({1, 0}));
    driver->Up(1);
    EXPECT_THAT(Lines(), testing::IsEmpty());
    driver->Stroke({{0, 0}, {1, 0}});
    EXPECT_EQ(PhysicsDrawManager::DrawCount(), 1);
}

TEST_F(FingerDrawing, TheFirstLineWakesPartsBuiltAsleep) {
    // Has to be set before Start, because the parts are built there.
    PartsManager::SetIsStartRigidBodySleep(true);
    Start({PartOf("ball", "2", {3, 3})});
    Frames(20);
    EXPECT_EQ(PositionOf("ball").y, 3);
    driver->Stroke({{0, 0}, {1, 0}});
    Frames(20);
    EXPECT_LT(PositionOf("ball").y, 2.7f);
}

TEST_F(FingerDrawing, EachShapeOfBallMakesALineThatLandsOnTheFloor) {
    Start();
    float x = -5;
    for (const auto [shape, name] :
         {std::pair{DrawShapeType::Sphere, "Sphere"}, {DrawShapeType::Rect, "Rect"}, {DrawShapeType::Star, "Star"}}) {
        DrawShapeManager::Init(shape);
        driver->Stroke({{x, -2}, {x + 1, -4}, {x + 2, -2}});
        x += 3.5f;
        Frames(60);
        const Ref<Object> ball = Lines().back()->Child(0);
        EXPECT_EQ(ball->Name(), name);
        EXPECT_GT(ball->Position().y, -4.9f);
    }
    Look("play_shapes");
}

}  // namespace
