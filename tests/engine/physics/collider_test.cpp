/*
 * Checks colliders both as parts of moving bodies and as things that spatial queries and pointer
 * presses can find. Most tests build a small scene from the fixture's helpers, change it or let
 * frames pass, then compare object poses or query results with values worked out by hand. Queries
 * made without a frame in between show whether a change takes effect at once. The outline test
 * needs no scene and checks the splitting of polygons by area and corner count alone.
 */
#include "engine/input/event_system.h"
#include "engine/input/pointers.h"
#include "engine/physics/collider_picker.h"
#include "engine/physics/physics_fixture.h"
#include "engine/render/camera.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColliderTest : public PhysicsFixture {
protected:
    // A tiny circle stands in for the point, so expected points must lie more than 0.01 from an
    // edge to give a clear answer.
    static bool Hits(Vec2 point) { return !Physics::CollidersInCircle(point, 0.01f).empty(); }
};

TEST_F(ColliderTest, AStepKeepsDepthScaleAndMirrorsUnderAnyParent) {
    // The parents are the identity, one turned and scaled, one with a half turn, and one whose
    // negative scale mirrors it. The last two make it hard to turn a world pose back into the same
    // local numbers.
    const Transform parents[] = {
        {}, {{1, 2, 0.3f}, {40}, {2, 2, 1}}, {{1, 2, 0.7f}, {40, false, true}}, {{0, 0, 0}, {-70, true}, {-3, 3, 1}}};
    for (const Transform& above : parents) {
        for (const bool mirrored : {false, true}) {
            const Ref<Object> parent = At({0, 0}), object = At({0, 0}, parent);
            parent->SetLocalTransform(above);
            const Transform start{{1, 1, 0.1f}, {25, mirrored}, {1.5f, 0.7f, 1}};
            object->SetLocalTransform(start);
            At({2, 0}, object)->Add<CircleCollider>(0.1f)->SetTrigger(true);
            const Ref<RigidBody> body = Weightless(object->Add<RigidBody>());
            // The arm is measured in the world, so it already includes the parent's scale and
            // mirroring.
            const Vec2 origin = object->Position(), arm = Vec2(object->Child(0)->Position()) - origin;
            body->SetVelocity({3, 0});
            body->SetAngularVelocity(90);
            Frames(60);

            // In 60 frames, one second, the body moves 3 along x and turns 90 degrees, which takes
            // the arm (x, y) to (-y, x).
            const Vec2 tip = origin + Vec2(3, 0) + Vec2(-arm.y, arm.x);
            EXPECT_THAT(object->Child(0)->Position(), IsNearPoint(tip.x, tip.y, 1e-3));
            EXPECT_TRUE(Hits(tip));
            const Transform& end = object->LocalTransform();
            // Depth, scale and half turns are compared exactly. A mirroring parent must not make
            // the step swap one half turn for the other or move the sign into the scale.
            EXPECT_EQ(std::tuple(end.position.z, end.scale, end.rotation.halfTurnX, end.rotation.halfTurnY),
                      std::tuple(0.1f, start.scale, mirrored, false));
            // Without this, colliders of earlier rounds would stay in the scene and could answer
            // the query in place of the current one.
            Destroy(parent);
        }
    }
}

TEST_F(ColliderTest, ABodyThatStandsStillKeepsItsNumbersExactly) {
    const Ref<Object> parent = At({0.3f, 0.7f});
    parent->SetLocalRotation({33.3f});
    // These numbers would hardly survive a trip to world space and back: 359.999 degrees, for one,
    // could return as -0.001. Exact equality thus shows that a resting body's transform is not
    // rewritten.
    const Transform start{{1.234f, -5.678f, 0.1f}, {359.999f}, {1.1f, 1.1f, 1}};
    for (const Ref<RigidBody>& body : {Weightless(Line({3, 1}, 5, 5)), Fixed(Line({-9, 1}, 5, 5))}) {
        body->object()->SetParent(parent);
        body->object()->SetLocalTransform(start);
        Frames(60);
        EXPECT_EQ(body->object()->LocalTransform(), start);
    }
}

TEST_F(ColliderTest, AFallingBodyCarriesKinematicBodiesBelowItButNotDynamicOnes) {
    const Ref<RigidBody> free = Weightless(Ball({5, 0})), top = Ball({0, 0}), carried = Fixed(Ball({-5, 0}));
    free->object()->SetParent(top->object());
    carried->object()->SetParent(top->object());
    Frames(60);
    EXPECT_THAT(PlaceOf(free), IsNearPoint(5, 0, 1e-4));
    // After a second the top ball is almost 5 lower, far more than a radius, so a collider left
    // behind at y = 0 could not be found here.
    EXPECT_THAT(Physics::CollidersAt({-5, PlaceOf(top).y}), ElementsAre(ColliderOf(carried)));
}

TEST_F(ColliderTest, GroupingAndUngroupingWorkWithinAFrame) {
    Floor();
    const Ref<RigidBody> group = At({0, 0})->Add<RigidBody>();
    const Ref<Object> low = Block({0, 1}, {4, 1})->object(), high = Block({0, 4})->object();
    Frames();
    for (const Ref<Object>& member : {low, high}) {
        member->SetParent(group->object());
        Destroy(member->Get<RigidBody>());
        // No frame has run since the member's own body was destroyed, so the collider must find
        // its new body straight away.
        EXPECT_EQ(member->Get<Collider>()->Body(), group);
    }
    Frames(90);
    // The low block's underside starts 0.5 above the floor. As one body both drop by that much,
    // which takes the high block from 4 to 3.5 with the gap between them kept.
    EXPECT_NEAR(high->Position().y, 3.5f, 0.03);

    // The body is added and destroyed in the same frame. GetOrAdd must then give a new one that
    // lives on, not the one just destroyed.
    Destroy(high->Add<RigidBody>());
    const Ref<RigidBody> again = high->GetOrAdd<RigidBody>();
    Frames(90);
    EXPECT_TRUE(again);
    // On its own again, the high block lands on the low one, whose top is at 1, so its centre
    // comes to 1.5.
    EXPECT_NEAR(high->Position().y, 1.5f, 0.05);
}

TEST_F(ColliderTest, QueriesSeeEveryChangeAtOnce) {
    const Ref<RigidBody> body = Fixed(At({0, 0})->Add<RigidBody>());
    const Ref<Object> part = body->object(), model = At({0, 0}, part);
    const Ref<BoxCollider> box = model->Add<BoxCollider>();
    // The cases build on each other, so their order matters. The outside point is mostly where the
    // box was before the change, which catches a query that still sees the old shape. After
    // "mirror" the offset of 1 points to x = 9, and "turn" swings it to (10, -1).
    const struct {
        const char* what;
        Action change;
        Vec2 inside, outside;
    } cases[] = {
        {"move", [&] { part->SetPosition({10, 0, 0}); }, {10, 0}, {0, 0}},
        {"offset", [&] { box->SetOffset({1, 0}); }, {11, 0}, {10, 0}},
        {"mirror", [&] { model->SetLocalRotation({0, false, true}); }, {9, 0}, {11, 0}},
        {"turn", [&] { part->SetLocalRotation({90}); }, {10, -1}, {9, 0}},
        {"vanish and grow",
         [&] {
             // A scale of zero leaves no area to hit, and the collider must come back when the
             // scale does. Four times as long and turned by 90 degrees, the box is centred at (10,
             // -4) and spans y from -6 to -2.
             part->SetLocalScale({0, 0, 1});
             EXPECT_FALSE(Hits({10, 0}));
             part->SetLocalScale({4, 1, 1});
         },
         {10, -5.9f},
         {10, -1}},
        {"size", [&] { box->SetSize({1, 6}); }, {12.9f, -4}, {13.1f, -4}},
        {"lose the body", [&] { body->SetEnabled(false); }, {12.9f, -4}, {13.1f, -4}},
        {"another parent", [&] { model->SetParent(At({-10, 0}), Keep::LocalPose); }, {-11, 0}, {10, -4}},
        {"move while static", [&] { model->Parent()->SetPosition({-20, 0, 0}); }, {-21, 0}, {-11, 0}},
        {"a trigger", [&] { box->SetTrigger(true); }, {-21, 0}, {-11, 0}},
        {"move as a trigger", [&] { model->Parent()->SetPosition({-30, 0, 0}); }, {-31, 0}, {-21, 0}},
    };
    for (const auto& [what, change, inside, outside] : cases) {
        change();
        EXPECT_TRUE(Hits(inside) && box->Contains(inside)) << what;
        EXPECT_FALSE(Hits(outside) || box->Contains(outside)) << what;
    }
    box->SetEnabled(false);
    EXPECT_FALSE(Hits({-31, 0}));
}

TEST_F(ColliderTest, QueriesChooseByShapeAndLayer) {
    const Ref<Collider> box = At({2, 2})->Add<BoxCollider>(), disc = At({2, -2})->Add<CircleCollider>();
    disc->SetTrigger(true);
    disc->object()->SetLayer("Other");
    // Both shapes begin 1.5 away from (2, 0), so a radius of 1.6 reaches them and 1.4 does not.
    // Without a mask, triggers and other layers are found as well.
    EXPECT_THAT(Physics::CollidersInCircle({2, 0}, 1.6f), ElementsAre(box, disc));
    EXPECT_THAT(Physics::CollidersInCircle({2, 0}, 1.4f), IsEmpty());
    EXPECT_THAT(Physics::CollidersInCircle({2, 0}, 1.6f, MaskOf("Other")), ElementsAre(disc));
    EXPECT_THAT(Physics::CollidersInBox({0, 0}, {6, 0}, 45), ElementsAre(box));
    EXPECT_THAT(Physics::CollidersInBox({0, 0}, {6, 0.2f}, -45), ElementsAre(disc));
    // This point is 0.64 from the disc's centre: inside its bounding square but beyond its radius
    // of 0.5.
    EXPECT_THAT(Physics::CollidersAt({2.45f, -2.45f}), IsEmpty());
    EXPECT_THAT(box->NearestPoint({0, 0}), IsNearPoint(1.5f, 1.5f, 1e-5));
    EXPECT_EQ(box->Bounds(), Rect::Around({2, 2}, {1, 1}));
}

TEST_F(ColliderTest, AStretchedDiscIsAnEllipse) {
    Floor();
    const Ref<RigidBody> egg = Ball({0, 3});
    egg->object()->SetLocalScale({4, 1, 1});
    // The half axes are 2 and 0.5. For (1.35, 0.33) from the centre the sum of squares is 0.46 +
    // 0.44, just inside, while (1.5, 0.38) gives 0.56 + 0.58, just outside, though a capsule of
    // the same extent would hold it.
    EXPECT_TRUE(Hits({1.95f, 3}) && Hits({1.35f, 3.33f}));
    EXPECT_FALSE(Hits({1.5f, 3.38f}));
    Frames(120);
    EXPECT_THAT(PlaceOf(egg), IsNearPoint(0, 0.5f, 0.03));
}

TEST(Outline, SplitsIntoConvexPiecesOfTheSameArea) {
    const auto areaOf = [](const Outline& outline) {
        double area = 0;
        // A fan of triangles from the first corner. Turn gives twice a triangle's signed area, so
        // concave outlines come out right too and clockwise ones negative.
        for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
        return area;
    };
    Outline star, round;
    // The angles fall, so the star runs clockwise, and the inner corners at 0.4 make it concave.
    for (int i = 0; i < 24; ++i) star.push_back(Direction(-15.f * i) * (i % 2 ? 1.f : 0.4f));
    for (int i = 0; i < 50; ++i) round.push_back(Direction(7.2f * i));
    // The corners on straight edges, the doubled (3, 0) and the repeated first corner add no area;
    // the cup's is 9 - 2 = 7.
    const Outline cupWithNeedlessCorners{{0, 0}, {1, 0}, {3, 0}, {3, 0}, {3, 3}, {2, 3},
                                         {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 1}, {0, 0}};
    for (const Outline& outline : {star, round, cupWithNeedlessCorners}) {
        double area = 0;
        // Pieces must turn counterclockwise whatever way the outline ran, and even the convex
        // round one must be split to keep to 8 corners.
        for (const Outline& piece : SplitIntoConvex(outline, 8)) {
            EXPECT_LE(piece.size(), 8u);
            for (size_t i = 0; i < piece.size(); ++i)
                EXPECT_GE(Turn(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]), 0);
            area += areaOf(piece);
        }
        EXPECT_NEAR(area, std::abs(areaOf(outline)), 1e-5);
    }
    EXPECT_EQ(SplitIntoConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 8).size(), 1u);
}

TEST_F(ColliderTest, APressReachesTheFrontColliderThatHasAHandler) {
    struct Target : Component, PointerHandler {
        void OnPointerDown(const PointerEvent&) override { ++presses; }
        int presses = 0;
    };
    Make<EventSystem>();
    const Ref<Camera> camera = Make<Camera>();
    camera->mask = ~MaskOf("Unseen");
    camera->object()->Add<ColliderPicker>();
    // The collider sits on a child and the handler goes on its parent, so a press has to look
    // upwards from what it hits.
    const auto layerAt = [](float z) {
        const Ref<Object> object = At({0, 0});
        object->SetPosition({2, 1, z});
        At({0, 0}, object)->Add<BoxCollider>()->SetTrigger(true);
        return object;
    };
    const Ref<Target> front = layerAt(0.1f)->Add<Target>(), back = layerAt(0.2f)->Add<Target>();
    layerAt(-1);
    // The layer at -1 is nearer but has no handler, and the one at -2 is hidden by the camera's
    // mask. Neither may keep the press from the target at 0.1.
    layerAt(-2)->Add<Target>()->object()->Child(0)->SetLayer("Unseen");

    driver->TapAt(camera->WorldToScreen({2, 1}));
    // The boxes end at x = 2.5, so this tap must reach nobody and the count stays at 1.
    driver->TapAt(camera->WorldToScreen({2.6f, 1}));
    EXPECT_EQ(std::pair(front->presses, back->presses), std::pair(1, 0));
}

}  // namespace
