/*
 * Checks the motion of bodies against textbook mechanics: falling, pushes, friction, bounces,
 * joints, resting, force zones and one-way platforms. Scenes are built with the fixture's helpers,
 * run for a number of frames at 60 a second, and compared with values worked out from formulas.
 * The tolerances leave room for the error of stepwise integration. Several tests first let bodies
 * come to rest, to see whether a later change sets them moving again.
 */
#include <numbers>

#include "engine/physics/physics_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class MechanicsTest : public PhysicsFixture {
protected:
    /// The seconds that a swing of the value about zero takes, averaged over ten seconds.
    float PeriodOf(const std::function<float()>& value) {
        // Only crossings from below to above are kept, one for each full swing. Crossings at
        // frames 30, 150 and 270 give 240 / 60 / 2 = 2 seconds.
        std::vector<int> crossings;
        for (int frame = 0; frame < 600; ++frame) {
            const bool below = value() < 0;
            Frames();
            if (below && value() >= 0) crossings.push_back(frame);
        }
        // A value that does not swing gives 0, which fails the comparisons instead of dividing by
        // zero.
        if (crossings.size() < 2) return 0;
        return static_cast<float>(crossings.back() - crossings.front()) / 60 / static_cast<float>(crossings.size() - 1);
    }

    static Ref<SpringJoint> Spring(Ref<RigidBody> from, Ref<RigidBody> to, float frequency) {
        const Ref<SpringJoint> spring = from->object()->Add<SpringJoint>();
        spring->SetConnectedBody(to);
        spring->SetFrequency(frequency);
        return spring;
    }
    // A kinematic body without a collider, so joined bodies can pass through its place.
    static Ref<RigidBody> Post(Vec2 position) { return Fixed(At(position)->Add<RigidBody>()); }
};

TEST_F(MechanicsTest, BodiesFallByTheirGravityScaleWhateverTheirMass) {
    const Ref<RigidBody> heavy = Ball({0, 0}), rising = Ball({3, 0}), fixed = Fixed(Ball({6, 0}));
    heavy->SetMass(100);
    rising->SetGravityScale(-2);
    Frames(60);
    EXPECT_THAT(heavy->Velocity(), IsNearPoint(0, -kGravity, 1e-3));
    // Summing 60 steps misses the exact g / 2 by about g / 120 = 0.08, and twice that for the
    // rising ball, hence the two tolerances.
    EXPECT_THAT(PlaceOf(heavy), IsNearPoint(0, -kGravity / 2, 0.1));
    EXPECT_THAT(PlaceOf(rising), IsNearPoint(3, kGravity, 0.2));
    EXPECT_EQ(PlaceOf(fixed), Vec2(6, 0));
}

TEST_F(MechanicsTest, AStallIsMadeUpByThreeStepsAtMostAndAnUnevenClockGivesOneAFrame) {
    const Ref<RigidBody> ball = Ball({0, 0});
    // Each step adds g / 60 to the speed of a ball starting at rest, so the speed after one frame
    // tells how many steps it took.
    const auto stepsAfter = [&](Duration extra) {
        ball->SetVelocity({0, 0});
        driver->Skip(extra);
        Frames();
        return std::lround(-ball->Velocity().y / kGravity * 60);
    };
    EXPECT_EQ(stepsAfter(kFrameDuration), 2);
    // 1.6 frames of time give one step, not two.
    EXPECT_EQ(stepsAfter(kFrameDuration * 6 / 10), 1);
    EXPECT_EQ(stepsAfter(std::chrono::seconds(5)), 3);
    // Comes after the five seconds on purpose: the time beyond three steps must have been dropped,
    // not saved for this frame.
    EXPECT_EQ(stepsAfter({}), 1);
}

TEST_F(MechanicsTest, APushLastsOneStepAndAMoveSkipsWhatIsInTheWay) {
    const Ref<RigidBody> line = Weightless(Line({5, 5}, 10, 4));
    line->Push({120, 0});
    line->Push({120, 0});
    Frames(3);
    // The pushes add up to 240 on a mass of 4, and 60 for 1/60 of a second gives a speed of 1.
    // Over three frames it would be 3 if the push lasted.
    EXPECT_THAT(line->Velocity(), IsNearPoint(1, 0, 1e-4));
    // The balls lie more than 5 from the body's origin, so this holds only if the push acts at the
    // centre of mass.
    EXPECT_EQ(line->AngularVelocity(), 0);

    Floor();
    // The floor lies between the line and its goal. The tolerance leaves room for the speed of 1
    // that the line still has, about 0.017 in a frame.
    line->MoveTo({0, -999});
    Frames();
    EXPECT_THAT(PlaceOf(line), IsNearPoint(0, -999, 0.02));
}

TEST_F(MechanicsTest, ABlockSlidesOnceTheSlopeBeatsTheMixedFriction) {
    // Frictions 0.25 and 1 mix to 0.5, which holds up to 26.6 degrees.
    for (const auto [degrees, slides] : {std::pair{25.f, false}, {28.f, true}}) {
        const Ref<Object> scene = At({0, 0});
        const Ref<Collider> slope = Floor();
        const Ref<RigidBody> block = Block({0, 0.26f}, {1, 0.5f});
        slope->SetMaterial({0.25f, 0});
        ColliderOf(block)->SetMaterial({1, 0});
        slope->object()->SetParent(scene);
        block->object()->SetParent(scene);
        // Slope and block turn together under one parent, so the block stays flat on the surface
        // while gravity still points straight down.
        scene->SetLocalRotation({degrees});
        Frames(120);
        // At 28 degrees the block gains only about 0.27 a second each second, so after two seconds
        // it does roughly 0.5, well over the limit of 0.1.
        EXPECT_EQ(glm::length(block->Velocity()) > 0.1f, slides) << degrees;
        Destroy(scene);
        Frames();
    }
}

TEST_F(MechanicsTest, ABounceKeepsTheSquareOfTheGreaterBouncinessOfItsHeight) {
    Floor()->SetMaterial({0.4f, 0.2f});
    const Ref<RigidBody> ball = Ball({0, 4.5f});
    ColliderOf(ball)->SetMaterial({0.4f, 0.5f});
    // The speed turns positive at the bounce and negative again at the top of the rebound, where
    // the height is read.
    driver->RunUntil([&] { return ball->Velocity().y > 0; });
    driver->RunUntil([&] { return ball->Velocity().y < 0; });
    // The ball's underside falls 4. With the greater bounciness of 0.5 a quarter of that remains,
    // a height of 1.
    EXPECT_NEAR(PlaceOf(ball).y - 0.5f, 1, 0.1);
}

TEST_F(MechanicsTest, AHingedRodSwingsWithThePeriodOfItsInertia) {
    // 2 long by its scale, which moves the anchor to its end as well.
    const Ref<RigidBody> rod = Block({0, 0}, {0.05f, 1});
    rod->object()->SetLocalTransform({{0, 0, 0}, {8}, {1, 2, 1}});
    rod->SetMass(30);
    const Ref<HingeJoint> hinge = rod->object()->Add<HingeJoint>();
    hinge->SetAnchor({0, 0.5f});
    // The post stands far from the rod, so the hinge must pin the anchor where it is now and not
    // pull it to the post.
    hinge->SetConnectedBody(Post({7, 7}));
    const Vec2 pin = rod->object()->WorldMatrix().Point({0, 0.5f});

    // A uniform rod of length 2 hung by its end has the period 2 pi sqrt(2 * 2 / (3 g)), about 2.3
    // seconds. Mass does not enter, and a swing of 8 degrees is small enough for the formula.
    EXPECT_NEAR(PeriodOf([&] { return rod->object()->LocalRotation().angle; }), 2 * kPi * std::sqrt(4 / 3.f / kGravity),
                0.02);
    // The anchor now lies twice as far from the centre, so the rod has to shift to keep it on the
    // same pin.
    rod->object()->SetLocalScale({2, 4, 1});
    Frames(30);
    EXPECT_THAT(rod->object()->WorldMatrix().Point({0, 0.5f}), IsNearPoint(pin.x, pin.y, 0.02));
}

TEST_F(MechanicsTest, ASpringSwingsAtItsFrequencyAlsoAfterAChangeOfMass) {
    const Ref<RigidBody> ball = Weightless(Ball({3, 0}));
    const Ref<SpringJoint> spring = Spring(ball, Post({0, 0}), 0.5f);
    // Nobody set a distance, so the spring takes the one between the bodies.
    EXPECT_EQ(spring->Distance(), 3);
    spring->SetDistance(2);
    Frames();
    // The frame before lets the spring act with the old mass first. The frequency of 0.5 must
    // still mean a period of 2 seconds with the new one.
    ball->SetMass(50);
    EXPECT_NEAR(PeriodOf([&] { return PlaceOf(ball).x - 2; }), 2, 0.03);

    spring->SetDistance(0);
    // At a ratio of 1 the ball settles without swinging on.
    spring->SetDampingRatio(1);
    Frames(300);
    EXPECT_THAT(PlaceOf(ball), IsNearPoint(0, 0, 0.03));
}

TEST_F(MechanicsTest, ASpringBetweenFixedBodiesWaitsUntilOneIsReleased) {
    const Ref<RigidBody> ball = Fixed(Weightless(Ball({3, 0})));
    Spring(ball, Post({0, 0}), 1)->SetDistance(0);
    Frames(10);
    EXPECT_EQ(ball->Velocity(), Vec2(0));
    ball->SetKinematic(false);
    Frames(10);
    // A free swing of 1 a second has done a sixth of its turn after 10 frames, which puts the ball
    // near 3 * cos(60) = 1.5.
    EXPECT_LT(PlaceOf(ball).x, 2);
}

TEST_F(MechanicsTest, JoinedBodiesCollideOnlyWhenAsked) {
    const Ref<RigidBody> ball = Weightless(Ball({3, 0}));
    const Ref<SpringJoint> spring = Spring(ball, Fixed(Block({0, 0})), 1);
    spring->SetDistance(0);
    spring->SetDampingRatio(1);
    spring->SetBodiesCollide(true);
    Frames(120);
    // The spring pulls the centres together, but half the block and the ball's radius keep them 1
    // apart.
    EXPECT_NEAR(PlaceOf(ball).x, 1, 0.02);
    // The ball is at rest by now, so the change itself must get it moving.
    spring->SetBodiesCollide(false);
    Frames(120);
    EXPECT_NEAR(PlaceOf(ball).x, 0, 0.03);
}

TEST_F(MechanicsTest, ARigidLinkHoldsInACopyAndLetsGoWhileItsOtherEndIsAway) {
    const Ref<Object> pair = At({0, 0});
    const Ref<RigidBody> post = Post({0, 0}), ball = Ball({0, -2});
    post->object()->SetParent(pair);
    ball->object()->SetParent(pair);
    // A frequency of 0 makes the link rigid, at the present distance of 2.
    Spring(ball, post, 0);
    Frames(10);
    const Ref<Object> copy = pair->Copy();
    copy->SetPosition({10, 0, 0});

    post->object()->SetActive(false);
    Frames(30);
    // A free fall of half a second is about 1.2, from -2 to below -3.
    EXPECT_LT(PlaceOf(ball).y, -3);
    post->object()->SetActive(true);
    Frames(30);
    EXPECT_THAT(PlaceOf(ball), IsNearPoint(0, -2, 0.02));
    Destroy(post->object());
    Frames(30);
    EXPECT_LT(PlaceOf(ball).y, -3);
    // The copied ball still hangs from its own post after the first post is gone, so the copied
    // joint must lead to the copied body.
    EXPECT_THAT(copy->Child(1)->Position(), IsNearPoint(10, -2, 0.02));
}

TEST_F(MechanicsTest, AHeavyLineComesToRestOnLightPartsWithoutCrushingThem) {
    Floor();
    const Ref<RigidBody> left = Block({-2, 0.5f}), right = Block({2, 0.5f});
    const Ref<RigidBody> line = Line({-4, 3}, 50, 99);
    Frames(240);
    const Transform rest = line->object()->LocalTransform();
    Frames(60);
    // Exact equality over another second means that the line truly rests and does not creep.
    EXPECT_EQ(line->object()->LocalTransform(), rest);
    EXPECT_THAT(PlaceOf(left), IsNearPoint(-2, 0.5f, 0.2));
    EXPECT_THAT(PlaceOf(right), IsNearPoint(2, 0.5f, 0.2));
    // Ball 25 is at the middle, where nothing supports it from below. The blocks' tops at 1 plus
    // the radius of 0.125 put it near 1.125.
    EXPECT_NEAR(line->object()->Child(25)->Position().y, 1.14f, 0.03);
}

TEST_F(MechanicsTest, NothingTunnelsThroughWallsOrFixedParts) {
    Floor();
    Fixed(Block({20, 5}, {4, 0.2f}));
    const Ref<RigidBody> line = Line({-2, 9}, 20, 20), ball = Ball({20, 9}, 0.05f);
    // At this speed a body moves almost 17 in a step, far more than the thickness of the floor or
    // the shelf.
    line->SetVelocity({0, -1000});
    ball->SetVelocity({0, -1000});
    Frames(30);
    EXPECT_NEAR(line->object()->Child(10)->Position().y, 0.125f, 0.03);
    EXPECT_NEAR(PlaceOf(ball).y, 5.15f, 0.03);
}

TEST_F(MechanicsTest, SleepersNoticeWhatIsTakenAwayOrPutInTheirPlace) {
    const Ref<Collider> floor = Floor();
    const Ref<RigidBody> shelf = Fixed(Block({0, 2})), onShelf = Ball({0, 3}), onFloor = Ball({5, 0.5f});
    Frames(90);
    shelf->object()->SetPosition({-9, 2, 0});
    // The new box begins at 5.3 and overlaps the resting ball by 0.2, so it must push the ball to
    // about 4.8.
    At({5.8f, 0.5f})->Add<BoxCollider>();
    Frames(120);
    EXPECT_NEAR(PlaceOf(onShelf).y, 0.5f, 0.02);
    EXPECT_LT(PlaceOf(onFloor).x, 4.85f);
    floor->SetEnabled(false);
    Frames(60);
    EXPECT_LT(PlaceOf(onShelf).y, -3);
}

TEST_F(MechanicsTest, AnAreaZonePushesEachBodyOnceTheWayItsArrowShows) {
    const Ref<Object> part = At({0, 0}), model = At({0, 0}, part);
    part->SetLocalTransform({{0, 0, 0}, {60}, {20, 10, 1}});
    model->SetLocalRotation({0, true, false});
    model->Add<BoxCollider>()->SetTrigger(true);
    model->Add<CircleCollider>()->SetTrigger(true);
    const Ref<AreaForce> zone = model->Add<AreaForce>();
    zone->magnitude = 6;
    zone->angle = 30;
    const Ref<RigidBody> line = Weightless(Line({0, 0}, 10, 3)), outside = Weightless(Ball({30, 0}));
    Frames(30);
    // The zone's 30 degrees on top of the part's 60 point straight up, whatever the half turn and
    // the uneven scale do. A force of 6 on a mass of 3 for half a second gives 1. Two colliders in
    // the zone and ten in the line must not multiply it.
    EXPECT_THAT(line->Velocity(), IsNearPoint(0, 1, 1e-3));
    EXPECT_EQ(outside->Velocity(), Vec2(0));
}

TEST_F(MechanicsTest, APointZonePullsOrPushes) {
    const Ref<PointForce> zone = At({1, 1})->Add<PointForce>();
    zone->object()->Add<CircleCollider>(10.f)->SetTrigger(true);
    const Ref<RigidBody> ball = Weightless(Ball({4, 5})), centred = Weightless(Ball({1, 1}));
    // The magnitude is changed only after a second of standing still, so the zone must also move
    // bodies at rest.
    Frames(60);
    zone->magnitude = -10;
    Frames(6);
    // The ball is (3, 4) from the zone, a direction of (0.6, 0.8). A pull of 10 for a tenth of a
    // second gives a speed of 1, and the stronger push then turns it round.
    EXPECT_THAT(ball->Velocity(), IsNearPoint(-0.6f, -0.8f, 1e-3));
    zone->magnitude = 20;
    Frames(6);
    EXPECT_THAT(ball->Velocity(), IsNearPoint(0.6f, 0.8f, 1e-3));
    // At the very centre there is no direction, and the force must be left out instead of giving
    // NaN.
    EXPECT_EQ(centred->Velocity(), Vec2(0));
}

TEST_F(MechanicsTest, APlatformLetsThroughFromBelowAndCarriesFromAbove) {
    const Ref<Collider> platform = Floor();
    Frames();
    platform->object()->Add<OneWayPlatform>();
    const Ref<RigidBody> jumper = Ball({0, -3}), tooSlow = Ball({5, -3});
    // A speed of 10 rises about 5.1 and clears the top at 0. With 7.5 the rise is 2.9, so the ball
    // turns back inside the platform and must fall out below.
    jumper->SetVelocity({0, 10});
    tooSlow->SetVelocity({0, 7.5f});
    Frames(180);
    EXPECT_NEAR(PlaceOf(jumper).y, 0.5f, 0.02);
    EXPECT_LT(PlaceOf(tooSlow).y, -5);
}

TEST_F(MechanicsTest, IgnoringEndsOnePairsContactOnly) {
    const Ref<Collider> floor = Floor();
    const Ref<RigidBody> ghost = Ball({0, 0.5f}), other = Ball({5, 0.5f});
    // Both balls already rest on the floor, so Ignore has to end a contact that exists and wake
    // the ball it held.
    Frames(60);
    floor->Ignore(*ColliderOf(ghost));
    Frames(60);
    EXPECT_LT(PlaceOf(ghost).y, -3);
    EXPECT_NEAR(PlaceOf(other).y, 0.5f, 0.02);
}

}  // namespace
