/*
 * Runs an animator with an Open and a Close state frame by frame and reads its progress from the
 * object's position, the sprite's tint and the names that end handlers append to a shared string.
 * Six frames make 0.1 seconds.
 */
#include "engine/ui/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        const Tween move = tween::Move(object, {0, 0}, {6, 0}).Eased(ease::Linear);
        animator->AddState({"Open", 0.1f, {move}, [this] { events += "opened "; }});
        animator->AddState(
            {"Close", 0.1f, {tween::Fade(object, 1, 0).During(0.5f, 1)}, [this] { events += "closed "; }});
        animator->OnTrigger("Close", "Close");
    }

    // Declared before the object, which is taken from it.
    Ref<Animator> animator = Make<Animator>();
    Ref<Object> object = animator->object();
    std::string events;
};

TEST_F(AnimatorTest, PlaysItsFirstStateEachTimeItIsActivated) {
    for (const char* expected : {"opened ", "opened opened "}) {
        EXPECT_EQ(object->Position().x, 0);
        Frames(3);
        EXPECT_NEAR(object->Position().x, 3, 0.001f);
        Frames(3);
        EXPECT_EQ(events, expected);
        Frames(20);
        // Deactivating drops the pending trigger: the next round begins with Open at position 0,
        // not with Close.
        animator->SetTrigger("Close");
        object->SetActive(false);
        object->SetActive(true);
    }
}

TEST_F(AnimatorTest, ATriggerCutsAStateShortButDoesNotRestartItsOwn) {
    const auto sprite = Object::Create("Child", object)->Add<SpriteRenderer>();
    Frames(5);
    animator->SetTrigger("Close");
    Frames(3);
    // The fade fills only the second half of Close, so after three frames it is just about to
    // begin. The repeated trigger must not set it back.
    EXPECT_NEAR(sprite->tint.a, 1, 0.001f);
    animator->SetTrigger("Close");
    Frames(3);
    EXPECT_EQ(events, "closed ");
    EXPECT_EQ(sprite->tint.a, 0);
    EXPECT_EQ(sprite->color.a, 1);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirState) {
    animator->AddState({.name = "Loop", .seconds = 0.05f, .onEnd = [this] { events += "."; }, .next = "Loop"});
    animator->OnBool("Busy", true, "Loop", "Close");
    animator->OnTrigger("Again", "Open", "Loop");
    animator->SetBool("Busy", true);
    Frames(10);
    EXPECT_TRUE(animator->IsIn("Open"));
    animator->SetTrigger("Close");
    // Busy moves Close on to Loop at once, leaving nine frames for three rounds of three.
    Frames(9);
    EXPECT_EQ(events, "opened ...");

    animator->SetTrigger("Again");
    animator->ResetTrigger("Again");
    Frames();
    EXPECT_TRUE(animator->IsIn("Loop"));
    animator->SetTrigger("Again");
    Frames();
    EXPECT_TRUE(animator->IsIn("Open"));
}

}  // namespace
