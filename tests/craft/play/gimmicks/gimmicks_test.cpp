/*
 * Plays crafts that contain the special part types 140 to 152 and checks how they damage, resize,
 * soften, block or let through other parts and drawn lines. A test lays out parts, enters play
 * with Start or StartAndWait, and lets gravity, a stroke or a direct call on a component set
 * things off; StartAndWait is needed before drawing, as it waits for physics mode. Components are
 * looked up by part name after play has begun, and several tests change their data there before
 * anything has fallen far enough to touch. Frame counts are therefore part of the set-up.
 */
#include "app/widgets/sprite_label.h"
#include "craft/play/explode_data.h"
#include "craft/play/gimmicks/douru_douru_manager.h"
#include "craft/play/gimmicks/hp_object.h"
#include "craft/play/gimmicks/hp_object_ui.h"
#include "craft/play/gimmicks/scale_area.h"
#include "craft/play/gimmicks/scale_switch.h"
#include "craft/play/gimmicks/through_object.h"
#include "craft/play/physics_draw_manager.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "support/editor_test.h"
#include "support/goals.h"

namespace {

using namespace velmor::physics;
using namespace velmor::physics::craft;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char kBlock[] = "140", kEgg[] = "141", kSpikes[] = "142", kLaser[] = "143", kCushion[] = "144",
               kGrow[] = "145", kShrink[] = "146", kSoften[] = "147", kSoftenLoop[] = "148", kGhost[] = "149",
               kGhostFloor[] = "150", kOneWay[] = "151", kBridge[] = "152";
// Height of the floor's top. A part one unit high rests with its centre at kFloor + 0.5, which is
// -4.4.
constexpr float kFloor = -4.9f;

class Gimmicks : public EditorTest {
protected:
    void Start(const std::vector<PartOf>& parts, Json goal = {}) {
        Open(CraftOf(parts, std::move(goal)));
        Play();
    }
    void StartAndWait(const std::vector<PartOf>& parts, Json goal = {}) {
        Start(parts, std::move(goal));
        WaitFor(PLAY_MODE::PHYSICS);
    }
    template <class T>
    static Ref<T> In(std::string_view part) {
        return Part(part)->object()->GetInChildren<T>();
    }
    static Vec2 SizeOf(std::string_view part) { return Part(part)->PrefabParts()->WorldScale(); }
    /// A level line with a ball every 0.2.
    void DrawBalls(Vec2 from, int count) {
        std::vector<Vec2> points;
        points.reserve(count);
        // Steps of 0.2 are short enough that the stroke adds no balls in between, so the line has
        // exactly count balls and the same mass.
        for (int i = 0; i < count; ++i) points.push_back(from + Vec2(0.2f * static_cast<float>(i), 0));
        driver->Stroke(points);
    }
    static std::vector<float> PieceMasses() {
        std::vector<float> masses;
        // Softening splits a line into bodies with this tag, so an empty result means that nothing
        // has been softened yet.
        for (const auto& piece : Object::FindAllWithTag("quest_item"))
            masses.push_back(piece->Get<RigidBody>()->Mass());
        return masses;
    }
    // Softened balls are named by their order along the line, so neighbouring indexes are
    // neighbouring balls, whichever body they belong to. The ball must exist, as the result of
    // Find is used directly.
    static Vec2 Ball(size_t index) { return Object::Find(fmt::format("GROUP_{}", index))->Position(); }
    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (const auto& number : Driver::FindAll("Damage")) numbers.push_back(number->Get<SpriteLabel>()->Value());
        return numbers;
    }
};

TEST_F(Gimmicks, StayInertInTheEditorAlsoWhenCopiedOrTried) {
    std::vector<PartOf> parts{PartOf("ball", "2", {0, 3.2f}), PartOf("area", kGrow, {0, 1.5f}).Fixed()};
    for (int type = 140; type <= 152; ++type) {
        const int column = (type - 140) % 5, row = (type - 140) / 5;
        // Five columns and three rows: type 152 gives column 2 and row 2, so it stands at (0.2,
        // -3.7).
        parts.push_back(
            PartOf(std::to_string(type) + "_", std::to_string(type), Vec2(column * 2.5f - 4.8f, -0.3f - row * 1.7f))
                .Fixed());
    }
    Open(CraftOf(parts));
    const Json saved = Saved();
    Look("gimmicks_editor");
    Play();
    Frames(60);
    Look("gimmicks_play");
    BackToEditor();
    EXPECT_EQ(Saved(), saved);

    TapPart("ball");
    driver->Tap("PushButtonTempPhysics");
    Frames(60);
    driver->Tap("PushButtonExit");
    WaitFor(PLAY_MODE::CRAFT);
    // The ball has fallen through the growing area at y = 1.5 and still has size 1, so a trial run
    // from the editor does not set the area off.
    EXPECT_LT(PositionOf("ball").y, 1.5f);
    EXPECT_EQ(SizeOf("ball"), Vec2(1));

    for (const char* name : {"140_", "152_"}) {
        TapPart(name);
        driver->Tap("PushButtonDuplicate");
        Frames(2);
        EXPECT_NE(Selected(), name);
    }
    EXPECT_THAT(Driver::FindAll("HPObjectUI"), IsEmpty());
    EXPECT_EQ(Driver::FindAll("LineCollider").size(), 2u);
}

TEST_F(Gimmicks, HitsAreLimitedSpacedAndShown) {
    StartAndWait({PartOf("block", kBlock).Fixed()});
    const Ref<HPObject> block = In<HPObject>("block");
    // Replaces the part's own values by the defaults, which include 1000 hit points, so that the
    // sums below do not depend on the prefab.
    block->param = {};
    std::vector<float> reported;
    block->onDamage.Add([&](float value, Vec2) { reported.push_back(value); });
    Frames(15);

    // Half a point is raised to the least damage of 1, both in the result and in what is reported.
    EXPECT_EQ(block->Damage(0.5f, {}), 1);
    Frames(6);
    // Only six frames after the last hit, this one returns its value but takes no hit points, is
    // not reported and shows no number. Fifteen frames after the first hit the next one counts
    // again.
    EXPECT_EQ(block->Damage(500, {}), 500) << "though it comes too soon to count";
    Frames(9);
    block->param.def = 10;
    block->Damage(22.25f, {});
    // Defence is subtracted first: 22.25 - 10 = 12.25. The number on screen is rounded up to 13,
    // while the report keeps the fraction.
    EXPECT_THAT(reported, ElementsAre(1, 12.25f));
    EXPECT_THAT(Numbers(), ElementsAre(1, 13));
    // Lost so far are 1 + 12.25 = 13.25 of 1000, which leaves 986.75, or 0.98675 of the gauge.
    EXPECT_FLOAT_EQ(In<HPObjectUI>("block")->gauge->LocalScale().x, 0.98675f);
    Frames(60);
    EXPECT_THAT(Numbers(), IsEmpty());

    // The result is capped at 999999 even after defence has been taken off two million.
    EXPECT_EQ(block->Damage(2e6f, {}), 999999);
    EXPECT_TRUE(block->IsDead());
    block->OnReset();
    Frames(30);
    EXPECT_EQ(std::tuple(block->HP(), In<SpriteRenderer>("block")->color.a), std::tuple(1000, 1));

    // With a maximum of zero the gauge must still come out as 0 and not as the result of a
    // division by zero.
    block->param.hp = 0;
    block->Damage(1, {});
    EXPECT_TRUE(block->IsDead());
    EXPECT_EQ(In<HPObjectUI>("block")->gauge->LocalScale().x, 0);
}

TEST_F(Gimmicks, TheKillingBlowsNumberRisesBesideTheEggAndDoesNotFadeWithIt) {
    StartAndWait({PartOf("egg", kEgg, {0, -2})});
    const Ref<HPObject> egg = In<HPObject>("egg");
    Frames(15);
    egg->Damage(1000, {0.5f, -1});
    Frames(6);
    ASSERT_TRUE(egg->IsDead());
    const auto numbers = Driver::FindAll("Damage");
    ASSERT_EQ(numbers.size(), 1u);
    // The number hangs on the part's top object and not on the sprite that fades, so it keeps its
    // own opacity while the egg disappears.
    EXPECT_EQ(numbers.front()->Parent()->Path(), "PartsManager/egg");
    EXPECT_LT(In<SpriteRenderer>("egg")->color.a, 0.6f);
    EXPECT_GT(numbers.front()->GetInChildren<SpriteRenderer>()->color.a, 0.8f);
}

TEST_F(Gimmicks, AHeavyLineBreaksABlockAndRetryMendsIt) {
    StartAndWait({PartOf("block", kBlock, {0, -2}).Fixed(),
                  PartOf::Group("group", {4, 0}, {PartOf("member", kBlock), PartOf("plain", "1", {1, 0})}).Fixed()});
    DrawBalls({-0.4f, 0}, 5);
    driver->RunUntil([] { return !Numbers().empty(); });
    // The block starts with 60 hit points, as the retry below shows, and five balls weigh 5, so
    // the hit costs about 5. The tolerance covers the speed and angle of the impact.
    EXPECT_NEAR(In<HPObject>("block")->HP(), 55, 3);
    Frames(14);
    Look("gimmick_hit");

    Destroy(Object::FindWithTag(define::Tag::TAG_DRAW_ROOT));
    // A zigzag about twelve units long has far more balls than the first line, and so enough mass
    // to break the block. The first line is destroyed beforehand so that it neither cushions the
    // blow nor shields the block.
    driver->Stroke({{-3, 2}, {3, 2}, {-3, 2.6f}});
    driver->RunUntil([] { return In<HPObject>("block")->IsDead(); });
    In<HPObject>("member")->Damage(100, {});
    Frames(90);
    EXPECT_EQ(In<SpriteRenderer>("block")->color.a, 0);
    // A block lying on the floor would have its centre above kFloor, so a lower one has dropped
    // through: once broken it no longer collides.
    EXPECT_LT(PositionOf("block").y, kFloor);
    EXPECT_EQ(PositionOf("group"), Vec2(4, 0)) << "a broken member does not take its group along";

    driver->Tap("PushButtonRetry");
    Frames(5);
    EXPECT_EQ(std::tuple(In<HPObject>("block")->HP(), PositionOf("block")), std::tuple(60, Vec2(0, -2)));
}

TEST_F(Gimmicks, AnEggBreaksByAFallSpikesALaserOrABlast) {
    const Json blast{
        {"hit_action_use", true}, {"hit_action_type", 2}, {"hit_action_value", ExplodeData::CreateData(5, 3)}};
    // The eggs differ in one condition each. "pricked" and "burnt" start as high as "low", which
    // survives its fall, so the spikes and the laser must be what breaks them. "cushioned" starts
    // as high as "high", and the cushion saves it. "blasted" is fixed and cannot fall at all; the
    // fuse drops on the bomb beside it.
    Start({PartOf("low", kEgg, {-5.5f, -3}), PartOf("high", kEgg, {-4.3f, 2}), PartOf("cushioned", kEgg, {-2.6f, 2}),
           PartOf("cushion", kCushion, {-2.6f, -4.6f}).Fixed(), PartOf("pricked", kEgg, {-0.4f, -3}),
           PartOf("spikes", kSpikes, {-0.4f, -4.6f}).Fixed(), PartOf("burnt", kEgg, {2.2f, -3}),
           PartOf("laser", kLaser, {2.2f, -4.4f}).Fixed(), PartOf("blasted", kEgg, {4, 0}).Fixed(),
           PartOf("bomb", "2", {5.2f, 0}).Fixed().Set("parts_hit_action", blast), PartOf("fuse", "2", {5.2f, 2})});
    Frames(34);
    Look("gimmick_eggs");
    Frames(60);
    for (const char* egg : {"low", "cushioned"}) EXPECT_FALSE(In<HPObject>(egg)->IsDead()) << egg;
    for (const char* egg : {"high", "pricked", "burnt", "blasted"}) EXPECT_TRUE(In<HPObject>(egg)->IsDead()) << egg;
    EXPECT_LT(In<HPObject>("low")->HP(), 50);
}

TEST_F(Gimmicks, AScaleAreaAppliesItsOperatorOnceToWhatPasses) {
    using enum ScaleAreaData::Operator;
    const struct {
        ScaleAreaData::Operator operation;
        float value;
        bool onlyTargets;
        const char* type;
        // Expected sizes start from (0.5, 1). Adding 0.5 gives (1, 1.5) and would give (1.5, 2) if
        // applied twice. Subtracting 2 would go below zero, so the egg stops at 0.3 each way.
        // Dividing by 0 changes nothing, and neither does an area for targets only, as the body is
        // not one.
        Vec2 size;
    } cases[] = {{Add, 0.5f, false, "1", {1, 1.5f}}, {Sub, 2, false, kEgg, {0.3f, 0.3f}},
                 {Mul, 2, false, "1", {1, 2}},       {Div, 2, false, "1", {0.25f, 0.5f}},
                 {Div, 0, false, "1", {0.5f, 1}},    {Mul, 2, true, "1", {0.5f, 1}}};
    for (const auto& [operation, value, onlyTargets, type, size] : cases) {
        Start({PartOf("area", kGrow).Fixed(), PartOf("body", type, {0, 2}).Scale({0.5f, 1})});
        In<ScaleArea>("area")->data = {{}, value, 0.2f, onlyTargets, operation};
        Frames(70);
        EXPECT_LT(glm::distance(SizeOf("body"), size), 1e-4f) << static_cast<int>(operation) << " " << value;
        BackToEditor();
    }

    Start({PartOf("area", kGrow).Fixed(), PartOf("body", "1", {0, 2}).Target()});
    // Here 1 - 2 is negative as well, but this part has no least size as the egg has, so it is
    // moved far outside the field.
    In<ScaleArea>("area")->data = {{}, 2, 0, true, Sub};
    Frames(40);
    EXPECT_GT(PositionOf("body").x, 900) << "what has no size left is taken off the field";
}

TEST_F(Gimmicks, AResizedLineChangesOnceAndStillReachesTheGoal) {
    StartAndWait({PartOf("grow", kGrow, {-3, 0}).Fixed(), PartOf("shrink", kShrink, {3, 0}).Fixed()},
                 Goal{.byLines = true}.AsJson());
    DrawBalls({-3.6f, 2}, 7);
    DrawBalls({2.4f, 2}, 7);
    Frames(50);
    Look("gimmick_resized");
    const auto balls = PhysicsDrawManager::GetSphereRendererList();
    // Seven balls pass each area, yet the factor is 1.6 and not a higher power of it: a line
    // counts as one body. The list keeps drawing order, so its front belongs to the first line and
    // its back to the second.
    EXPECT_FLOAT_EQ(balls.front()->object()->WorldScale().x, 1.6f);
    EXPECT_FLOAT_EQ(balls.back()->object()->WorldScale().x, 1 / 1.6f);
    driver->RunUntil(IsPlayCleared, "the clear");
}

TEST_F(Gimmicks, ASwitchTurnsOnceForEachLineAndKeepsItsHinge) {
    StartAndWait({PartOf("switch", "1", {0, -3}).Fixed(), PartOf("ball", "2", {0.3f, -1}),
                  PartOf("hinged", "1", {4, 2}).Scale({2, 2}).Hinged({0, 0.5f})});
    for (const char* name : {"switch", "hinged"}) Part(name)->object()->Add<ScaleSwitch>()->data = {{}, 2, 0.5f, 0.1f};
    Frames(60);
    EXPECT_EQ(SizeOf("switch"), Vec2(1)) << "a part does not switch it";
    EXPECT_LT(glm::distance(PositionOf("hinged"), Vec2(4, 2)), 0.01f);
    Destroy(Part("ball")->object());

    // The switch starts at size 1 and takes the two sizes in turn. The three balls of one line
    // must cause a single turn; a second one would already bring the other size.
    for (const float size : {2.f, 0.5f, 2.f}) {
        DrawBalls({-0.2f, 0}, 3);
        Frames(90);
        EXPECT_EQ(SizeOf("switch"), Vec2(size));
        // Clears the way for the next line and makes sure that the next FindWithTag finds the new
        // one.
        Destroy(Object::FindWithTag(define::Tag::TAG_DRAW_ROOT));
    }
}

TEST_F(Gimmicks, EachBallThatTouchesASofteningAreaBecomesAPiece) {
    StartAndWait({PartOf("area", kSoften, {0.7f, 0}).Scale({0.1f, 0.2f}).Fixed()});
    DrawBalls({0, 1}, 10);
    driver->RunUntil([] { return !PieceMasses().empty(); });
    // The area spans x from 0.65 to 0.75. With a radius of 0.125 the balls at 0.6 and 0.8 touch it
    // and become single pieces; the three before and the five after stay together. Four pieces
    // need three joints and three connecting lines.
    EXPECT_THAT(PieceMasses(), UnorderedElementsAre(3, 1, 1, 5));
    EXPECT_EQ(Object::Find("PhysicsDrawManager")->GetAllInChildren<SpringJoint>().size(), 3u);
    EXPECT_EQ(Driver::FindAll("Line").size(), 3u);
    // The new bodies must take over the speed of the falling line; starting from rest they would
    // be slower than this.
    for (const auto& piece : Object::FindAllWithTag("quest_item")) EXPECT_LT(piece->Get<RigidBody>()->Velocity().y, -3);
}

TEST_F(Gimmicks, ASoftLineDrapesInOneChainAndRetryStartsClean) {
    StartAndWait({PartOf("area", kSoften, {0, 1.5f}).Scale({3, 1}).Fixed(),
                  PartOf("post", "2", {0, -1.5f}).Scale({1.5f, 1.5f}).Fixed()});
    driver->Stroke({{-2.5f, 3}, {-1, 3}, {1, 3.1f}, {2.5f, 3}});
    driver->RunUntil([] { return !PieceMasses().empty(); });
    const size_t count = PhysicsDrawManager::GetSphereRendererList().size();
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        // Checked on every frame, because a chain that stretches for a moment and springs back
        // would look right at the end. ASSERT stops at the first gap.
        for (size_t i = 1; i < count; ++i) ASSERT_LT(glm::distance(Ball(i - 1), Ball(i)), 0.25f) << frame << " " << i;
    }
    Look("gimmick_soft");
    // The area is wide enough for every ball to touch it, so each one ends as a piece of its own.
    EXPECT_EQ(PieceMasses().size(), count);
    EXPECT_GT(Ball(count / 2).y - std::max(Ball(0).y, Ball(count - 1).y), 1) << "both ends hang";

    driver->Tap("PushButtonRetry");
    Frames(5);
    EXPECT_EQ(Object::Find("PhysicsDrawManager")->ChildCount(), 0u);
    EXPECT_FALSE(In<DouruDouruManager>("area"));
}

TEST_F(Gimmicks, ASoftScribbleHoldsTogetherUnderTheHeaviestLine) {
    StartAndWait({PartOf("area", kSoften, {-2, 0}).Scale({2, 1}).Fixed()});
    driver->Stroke({{-3, 1.5f}, {2, 2.5f}, {2, 1.5f}, {-3, 2.5f}, {-1, 1.2f}});
    // Taken before the second stroke, so the loop below measures the soft line and leaves out the
    // balls of the heavy one.
    const size_t count = PhysicsDrawManager::GetSphereRendererList().size();
    Frames(70);
    // With the area off, the second line stays one rigid body and lands with its whole weight.
    Part("area")->object()->SetActive(false);
    driver->Stroke({{-4, 3}, {3, 3}, {-4, 3.5f}, {3, 4}});
    for (int frame = 0; frame < 150; ++frame) {
        Frames();
        for (size_t i = 1; i < count; ++i) ASSERT_LT(glm::distance(Ball(i - 1), Ball(i)), 0.3f) << frame << " " << i;
    }
    Look("gimmick_scribble");
}

TEST_F(Gimmicks, ALoopStaysClosedOnlyInAnAreaThatMerges) {
    for (const auto& [type, isClosed] : {std::pair{kSoften, false}, {kSoftenLoop, true}}) {
        StartAndWait({PartOf("area", type, {0, 0}).Scale({2, 1}).Fixed()});
        std::vector<Vec2> loop;
        loop.reserve(30);
        // Thirty points 12 degrees apart run from 96 to 444 degrees, which is 84 again, so the
        // last ball is as close to the first as any two neighbours are.
        for (int i = 0; i < 30; ++i) loop.push_back(Vec2(0, 2.5f) + Direction(96 + 12.f * static_cast<float>(i)));
        driver->Stroke(loop);
        Frames(80);
        Look(fmt::format("gimmick_loop_{}", type));
        EXPECT_EQ(Object::Find("GROUP_0")->Parent() == Object::Find("GROUP_29")->Parent(), isClosed);
        // Balls 14 and 15 are just as close, but they follow each other in the line and stay
        // separate pieces in both areas. Merging joins the meeting ends, not neighbours along the
        // line.
        EXPECT_NE(Object::Find("GROUP_14")->Parent(), Object::Find("GROUP_15")->Parent());
        BackToEditor();
    }
}

TEST_F(Gimmicks, ALineThatWasResizedAndSoftenedReachesTheGoalOrFallsAway) {
    const std::vector parts{PartOf("grow", kGrow, {0, 2}).Fixed(), PartOf("soft", kSoften, {0, -1}).Fixed(),
                            PartOf("shrink", kShrink, {0, -3}).Fixed()};
    Open(CraftOf(parts, {}, {{"is_floor_bottom", false}}));
    Play();
    WaitFor(PLAY_MODE::PHYSICS);
    DrawBalls({-0.4f, 4}, 5);
    driver->RunUntil([] { return PieceMasses().size() == 5; });
    // With the floor open, the pieces have to be removed together with the object that holds them,
    // or the line would still be counted as on the field.
    driver->RunUntil([] { return Object::Find("PhysicsDrawManager")->ChildCount() == 0; }, "the chain to go");
    EXPECT_EQ(PhysicsDrawManager::FieldDrawCount(), 0);
    BackToEditor();

    StartAndWait(parts, Goal{.byLines = true}.AsJson());
    DrawBalls({-0.4f, 4}, 5);
    driver->RunUntil(IsPlayCleared, "the clear");
}

TEST_F(Gimmicks, PartsPassEachOtherByTheirTypes) {
    using enum ThroughObjectType;
    const struct {
        // An empty type means that the part gets no ThroughObject at all, which is not the same as
        // having one of type All: the first two types pass a plain part but are stopped by All.
        std::optional<ThroughObjectType> one, other;
        bool passes;
    } cases[] = {{NothingCollision, {}, true},
                 {NothingCollision, NothingCollision, true},
                 {NothingCollision, ThroughObjectOnly, true},
                 {NothingCollision, All, false},
                 {ThroughObjectOnly, {}, true},
                 {ThroughObjectOnly, ThroughObjectOnly, false},
                 {ThroughObjectOnly, All, false},
                 {All, {}, false}};
    std::vector<PartOf> parts;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float x = 1.5f * static_cast<float>(i) - 5.2f;
        parts.push_back(PartOf(fmt::format("one{}", i), "1", {x, 2}));
        parts.push_back(PartOf(fmt::format("other{}", i), "1", {x, 0}).Fixed());
    }
    Start(parts);
    for (size_t i = 0; i < std::size(cases); ++i)
        for (const auto& [name, type] : {std::pair{"one", cases[i].one}, {"other", cases[i].other}})
            if (type) Part(fmt::format("{}{}", name, i))->object()->Add<ThroughObject>()->data.type = *type;
    Frames(120);
    // A part that passes ends on the floor at -4.4. One that is stopped rests at y = 1, half a
    // unit for each of the two parts above the centre at 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(PositionOf(fmt::format("one{}", i)).y, cases[i].passes ? kFloor + 0.5f : 1, 0.05f) << i;
}

TEST_F(Gimmicks, FloorsHoldWhatTheyShould) {
    Start({PartOf("ghost", kGhost, {-5.2f, 3}), PartOf("shelf", "1", {-5.2f, 1.5f}).Fixed(),
           PartOf("ghosts' floor", kGhostFloor, {-4.6f, 0}).Fixed(), PartOf("plain", "2", {-3.9f, 2}),
           PartOf("one way", kOneWay, {-1.5f, 0}).Fixed(), PartOf("lands", "2", {-2.1f, 2}),
           PartOf("rises", "2", {-0.9f, -2}).Set("parts_gravityscale", -1000),
           PartOf("bridge", kBridge, {3, 0}).Scale({2, 1}).Fixed(), PartOf("middle", "2", {3, 2}),
           PartOf("side", "2", {4.3f, 2}).Scale({0.3f, 0.3f})});
    Frames(120);
    Look("gimmick_floors");
    const std::pair<const char*, float> heights[] = {
        {"ghost", 0.76f}, {"plain", kFloor + 0.5f}, {"lands", 0.7f}, {"middle", 0.675f}, {"side", 0.325f}};
    for (const auto& [name, y] : heights) EXPECT_NEAR(PositionOf(name).y, y, 0.05f) << name;
    // Negative gravity sends this ball upwards through the same floor that holds the one coming
    // from above.
    EXPECT_GT(PositionOf("rises").y, 2);
}

}  // namespace
