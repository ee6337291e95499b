/*
 * Checks what a part's hit reaction does in a running play: what sets it off, and how release,
 * resizing and blasts change the parts and the goal. Reacting() writes the reaction into a part's
 * stored record, the craft is opened and played, and the tests then drop lines and count frames.
 * HitActionUse() turning false marks the firing, so frame counts start there. The last test needs
 * no play and covers how a blast's power and scale are packed into one integer.
 */
#include "craft/play/explode_data.h"
#include "craft/play/hit_action_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "support/craft_test.h"
#include "support/goals.h"

namespace {

using namespace velmor::physics::craft;
using define::HIT_ACTION_TYPE;
using define::HIT_OBJECT_TYPE;
using enum HIT_ACTION_TYPE;
using enum HIT_OBJECT_TYPE;

// Fixes the part as well as arming it, so it stays in place until something sets it off; with
// KINEMATIC, falling is then the proof that it fired.
PartOf Reacting(const PartOf& part, HIT_OBJECT_TYPE trigger, HIT_ACTION_TYPE action, int32_t value = 100) {
    HitActionData reaction;
    reaction.UpDateData(true, false, trigger, action, value, define::MOVE_TYPE::MOVE);
    return part.Fixed().Set("parts_hit_action", reaction.ConvertJson());
}

class TouchReaction : public CraftTest {
protected:
    static Color ColorOf(std::string_view name) { return Part(name)->PrefabParts()->Get<SpriteRenderer>()->color; }
    void DropLineAt(Vec2 place) { driver->Stroke({place - Vec2(0.3f, 0), place + Vec2(0.3f, 0)}); }
    void RunUntilFired(std::string_view name) {
        driver->RunUntil([&] { return !Part(name)->HitActionUse(); }, "the reaction");
    }
};

TEST_F(TouchReaction, IsSetOffOnlyByItsKindOfObject) {
    // -7 is no named trigger: it equals none of the three kinds tested and is not ALL, so nothing
    // may fire.
    for (const HIT_OBJECT_TYPE trigger : {ALL, DRAW, PARTS, AREA, HIT_OBJECT_TYPE{-7}}) {
        SCOPED_TRACE(static_cast<int>(trigger));
        const auto block = [&](const char* name, Vec2 place) {
            return Reacting(PartOf(name, "1", place), trigger, KINEMATIC);
        };
        Open(CraftOf({block("byLine", {-3, 0}), block("byPart", {0, 0}), block("byRange", {3, 0}),
                      block("byWall", {6, -4.6f}), PartOf("weight", "1", {0, 1.5f}), PartOf("range", "239", {3, 0})}));
        EXPECT_EQ(ColorOf("byLine"), HitActionObject::GetChengedColor(KINEMATIC));
        Play();
        WaitFor(PLAY_MODE::PHYSICS);
        DropLineAt({-3, 1});
        Frames(60);
        for (const auto& [name, kind] : {std::pair{"byLine", DRAW}, {"byPart", PARTS}, {"byRange", AREA}}) {
            const bool fires = trigger == ALL || trigger == kind;
            EXPECT_EQ(PositionOf(name).y < -1, fires) << name;
            EXPECT_EQ(ColorOf(name) == Color(), fires) << name;
        }
        EXPECT_TRUE(Part("byWall")->HitActionUse());
        BackToEditor();
    }
}

TEST_F(TouchReaction, ChangesTheSizeOnceAndARetryArmsItAgain) {
    Open(CraftOf({Reacting(PartOf("block", "1", {0, -3.5f}).Scale({2, 4}), DRAW, SCALE, 50)}));
    Play();
    WaitFor(PLAY_MODE::PHYSICS);
    for (int play = 0; play < 2; ++play) {
        DropLineAt({0, 0});
        RunUntilFired("block");
        Frames(3);
        // The change is gradual: 50 percent takes x from 2 to 1, and three frames after firing it
        // is half way, at 1.5. In the second round the same figures show that Retry restored the
        // full size, since a start from 1 would give 0.75.
        EXPECT_NEAR(Part("block")->object()->LocalScale().x, 1.5f, 0.01f);
        Frames(60);
        EXPECT_EQ(Part("block")->object()->LocalScale(), Vec3(1, 2, 1));
        EXPECT_FALSE(Part("block")->HitAction());
        EXPECT_EQ(PositionOf("block"), Vec2(0, -3.5f)) << "a fixed part stays, even where it reaches into the floor";
        driver->Tap("PushButtonRetry");
    }
}

TEST_F(TouchReaction, ABlastThrowsLightAndHeavyAlikeThenVanishes) {
    const auto floating = [](const char* name, float x, int weight) {
        // Records hold thousandths, so weights 1 and 50 become 1000 and 50000. Without gravity,
        // the speed measured later comes from the blast.
        return PartOf(name, "2", {x, 0}).Set("parts_gravityscale", 0).Set("parts_weight", weight * 1000);
    };
    const PartOf bomb = Reacting(PartOf("bomb", "2").Target(), DRAW, EXPLOSION, ExplodeData::CreateData(3, 4));
    Open(CraftOf({bomb.Set("parts_gravityscale", 0), floating("light", -1.5f, 1), floating("heavy", 1.5f, 50)}));
    Play();
    WaitFor(PLAY_MODE::PHYSICS);
    DropLineAt({0, 1.2f});
    RunUntilFired("bomb");
    EXPECT_EQ(Part("bomb")->object()->Tag(), define::Tag::TAG_PARTS);
    Frames(6);
    EXPECT_NEAR(ColorOf("bomb").a, 0.5f, 0.01f);
    // Growth runs from 1 to 4, so 2.5 is the midpoint, just as 0.5 is for the fading alpha.
    EXPECT_NEAR(Part("bomb")->object()->LocalScale().x, 2.5f, 0.01f);
    Frames(8);
    EXPECT_FALSE(Part("bomb")->PrefabParts()->IsActive());
    // Both reach a speed of 300 / 60 = 5, in opposite directions, though one weighs fifty times
    // the other.
    EXPECT_NEAR(Part("light")->PartsRigidbody()->Velocity().x, -300 / 60.f, 0.01f);
    EXPECT_NEAR(Part("heavy")->PartsRigidbody()->Velocity().x, 300 / 60.f, 0.01f);
}

TEST_F(TouchReaction, ABlastThatDoesNotGrowThrowsWhatRestsOnIt) {
    for (const char* type : {"1", "2"}) {
        SCOPED_TRACE(type);
        const int32_t blast = ExplodeData::CreateData(3, 1);
        Open(CraftOf({Reacting(PartOf("bomb", type), PARTS, EXPLOSION, blast), PartOf("ball", "2", {0, 1.2f})}));
        Play();
        WaitFor(PLAY_MODE::PHYSICS);
        RunUntilFired("bomb");
        float fastest = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            fastest = std::max(fastest, Part("ball")->PartsRigidbody()->Velocity().y);
        }
        EXPECT_GT(fastest, 3);
        BackToEditor();
    }
}

TEST_F(TouchReaction, AGroupsBlastGrowsAndReachesAsFarAsAPartsDoes) {
    // The member sits two groups deep while the reaction belongs to the outer group; its tag, its
    // vanishing and the ball's speed of 5 must match the blast of a single part.
    const PartOf inner = PartOf::Group("inner", {}, {PartOf("member", "2").Target()});
    const PartOf bomb = Reacting(PartOf::Group("bomb", {}, {inner}), DRAW, EXPLOSION, ExplodeData::CreateData(3, 4));
    Open(CraftOf({bomb.Set("parts_gravityscale", 0), PartOf("ball", "2", {1.5f, 0}).Set("parts_gravityscale", 0)}));
    Play();
    WaitFor(PLAY_MODE::PHYSICS);
    DropLineAt({0, 1.2f});
    RunUntilFired("bomb");
    EXPECT_EQ(Part("member")->object()->Tag(), define::Tag::TAG_PARTS);
    Frames(14);
    EXPECT_FALSE(Part("member")->PrefabParts()->IsActive());
    EXPECT_NEAR(Part("ball")->PartsRigidbody()->Velocity().x, 300 / 60.f, 0.01f);
}

TEST_F(TouchReaction, AnArmedTargetCountsOnlyIfItIsABlastOrOnceReleased) {
    for (const HIT_ACTION_TYPE action : {KINEMATIC, SCALE, EXPLOSION}) {
        Open(CraftOf({Reacting(PartOf("target", "1", {0, -4.4f}).Target(), DRAW, action)}, Goal().AsJson()));
        Play();
        WaitFor(PLAY_MODE::PHYSICS);
        Frames(10);
        // The target already lies where it meets the goal, so what differs is the action:
        // EXPLOSION counts while still armed, KINEMATIC after its release, and SCALE not at all
        // here.
        EXPECT_EQ(IsPlayCleared(), action == EXPLOSION);
        if (action == KINEMATIC) {
            DropLineAt({0, -3});
            RunUntilFired("target");
            EXPECT_TRUE(IsPlayCleared());
        }
        driver->Tap("PushButtonRetry");
        driver->Tap("PushButtonCraftMode");
        // A clear outlasts Retry, so leaving for the editor raises the upload question after
        // KINEMATIC and EXPLOSION; the SCALE round was not cleared and goes straight there.
        if (action == SCALE)
            WaitFor(PLAY_MODE::CRAFT);
        else
            DeclineUpload();
    }
}

TEST_F(TouchReaction, ATargetThatBlastsInsideTheGoalNoLongerHoldsUpTheOthers) {
    Open(CraftOf({Reacting(PartOf("bomb", "1").Target(), DRAW, EXPLOSION), PartOf("ball", "2", {3, 0}).Target(),
                  PartOf("range", "239").Scale({8, 1})},
                 Goal{define::GOAL_TYPE::RANGE, define::CONDITION::LEAVE}.AsJson()));
    Play();
    WaitFor(PLAY_MODE::PHYSICS);
    Frames(60);
    // By now the ball has fallen out of the range, but the fixed bomb is still inside and blocks
    // the LEAVE goal until it blasts.
    EXPECT_FALSE(IsPlayCleared());
    DropLineAt({0, 1});
    Frames(40);
    EXPECT_TRUE(IsPlayCleared());
}

TEST(BlastValue, PacksPowerAndScaleIntoDecimalDigits) {
    // The last four digits hold 1000 plus the scale, the digits above them 10000 plus the power,
    // and the sign of the whole is that of the power. So 12345 and 8999 become 22345 and 9999,
    // giving 223459999.
    const struct {
        int32_t power, scale, data;
    } cases[] = {{5, 1, 100051001}, {-5, 1, -100051001}, {0, 0, 100001000}, {12345, 8999, 223459999}};
    for (const auto [power, scale, data] : cases) {
        ExplodeData packed;
        packed.SetPower(power);
        // Passed in negative but read back positive: the scale loses its sign, as the packed value
        // has one sign and the power uses it.
        packed.SetScale(-scale);
        EXPECT_EQ(packed.Data(), data);
        EXPECT_EQ(std::pair(ExplodeData(data).Power(), ExplodeData(data).Scale()), std::pair(power, scale));
    }
    for (const int32_t tooShort : {0, 100, -9999})
        EXPECT_EQ(std::pair(ExplodeData(tooShort).Power(), ExplodeData(tooShort).Scale()), std::pair(0, 1));
    // 2147483648 splits into 214748 and 3648, and 214748 - 10000 is 204748, with the minus sign
    // put back.
    EXPECT_EQ(ExplodeData(INT32_MIN).Power(), -204748);
    // The largest power packed is 204747, one less than can be read, because 214748 followed by
    // 9999 would not fit in 32 bits.
    EXPECT_EQ(ExplodeData::CreateData(1e30f, 1e30f), 2147479999);
}

}  // namespace
