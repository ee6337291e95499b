/*
 * Runs coroutine tasks through simulated frames and checks when they start, resume and end. The
 * tasks report into the fixture's trace: a step pushes a word when it is reached, and a Local
 * pushes "unwound" when the coroutine frame holding it is destroyed. The order of the words thus
 * shows how far a task got and when it was torn down. A task belongs to the Owner that started it,
 * and a TaskHandle lets another task wait for it.
 */
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Owner : Component {};

/// Shows that a task's locals were destroyed.
struct Local {
    Trace* trace;
    ~Local() { trace->push_back("unwound"); }
};

Task Sleep(Trace* trace, double seconds) {
    const Local local{trace};
    co_await Seconds(seconds);
    trace->push_back("woke");
}

// Awaits the inner task directly, so two coroutine frames each hold a Local and stopping the outer
// one must unwind both.
Task Nested(Trace* trace) {
    const Local local{trace};
    co_await Sleep(trace, 1);
    trace->push_back("returned");
}

// Awaiting a handle yields a bool: true if the other task ran to its end, false if it was stopped
// or threw.
Task Await(Trace* trace, TaskHandle other) { trace->push_back(co_await other ? "completed" : "not completed"); }

// The wait comes first so that the exception arises while a frame resumes the task, not inside
// StartTask.
Task Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

class TaskTest : public EngineTest {
protected:
    // Members die before the base class does, so without this the driver would outlive trace and a
    // task unwound by it would write to a dead vector.
    ~TaskTest() override { driver.reset(); }
    Trace trace;
    Ref<Owner> owner = Make<Owner>();
};

TEST_F(TaskTest, RunsAtOnceAndResumesWhenEachWaitEnds) {
    std::vector<uint64_t> frames;
    // The vector comes in as a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures would die with this temporary lambda.
    owner->StartTask([](std::vector<uint64_t>* frames) -> Task {
        frames->push_back(Time::Frame());
        co_await NextFrame();
        frames->push_back(Time::Frame());
        co_await EndOfFrame();
        frames->push_back(Time::Frame());
        co_await EndOfFrame();
        frames->push_back(Time::Frame());
        co_await Seconds(0.1);
        frames->push_back(Time::Frame());
    }(&frames));
    Frames(20);
    // NextFrame leads from 0 to 1, the first EndOfFrame ends that same frame, and the second,
    // asked for at the end of frame 1, waits for the end of 2. The 0.1 seconds then take six
    // frames, up to 8.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 8));
}

TEST_F(TaskTest, StopsAndUnwindsWhenItsOwnerGoes) {
    const std::function<void(Ref<Owner>)> ways[] = {
        [](Ref<Owner> owner) { Destroy(owner); },
        [](Ref<Owner> owner) { Destroy(owner->object()->Parent()); },
        [](Ref<Owner> owner) { owner->StopTasks(); },
        [](Ref<Owner> owner) {
            // A moment of inactivity is enough to stop the task; activating the parent again must
            // not revive it.
            owner->object()->Parent()->SetActive(false);
            owner->object()->Parent()->SetActive(true);
        },
    };
    for (const auto& way : ways) {
        trace.clear();
        const auto child = Object::Create("Child", Object::Create("Parent"))->Add<Owner>();
        const TaskHandle task = child->StartTask(Nested(&trace));
        way(child);
        // Longer than the one second of the inner wait, so a task that had survived would have
        // pushed "woke".
        Frames(70);
        EXPECT_FALSE(task.IsRunning());
        EXPECT_THAT(trace, ElementsAre("unwound", "unwound"));
    }
}

TEST_F(TaskTest, GoesOnWhileOnlyItsComponentIsDisabled) {
    owner->StartTask(Sleep(&trace, 0));
    owner->SetEnabled(false);
    Frames();
    EXPECT_THAT(trace, ElementsAre("woke", "unwound"));
}

TEST_F(TaskTest, ThatHidesItsOwnOwnerRunsOnToItsNextWait) {
    const auto hide = [](Trace* trace, Ref<Owner> owner) -> Task {
        const Local local{trace};
        owner->object()->SetActive(false);
        owner->object()->SetActive(true);
        trace->push_back("still running");
        co_await NextFrame();
        trace->push_back("resumed");
    };
    owner->StartTask(hide(&trace, owner));
    // Checked before a frame runs: the task was stopped from within its own body, went on to its
    // next co_await and was unwound there.
    EXPECT_THAT(trace, ElementsAre("still running", "unwound"));
    Frames(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, DoesNotStartOnAnInactiveObject) {
    owner->object()->SetActive(false);
    EXPECT_FALSE(owner->StartTask(Sleep(&trace, 0)).IsRunning());
    // Not even "unwound" appears, so the body was never entered.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(TaskTest, AWaiterGoesOnInTheFrameTheOtherCompletes) {
    owner->StartTask(Await(&trace, Make<Owner>()->StartTask(Sleep(&trace, 0))));
    Frames();
    EXPECT_THAT(trace, ElementsAre("woke", "unwound", "completed"));
}

TEST_F(TaskTest, AWaiterIsReleasedWhenTheOtherIsStopped) {
    const auto other = Make<Owner>();
    const TaskHandle task = other->StartTask(Sleep(&trace, 5));
    owner->StartTask(Await(&trace, task));
    Destroy(other->object());
    Frames(2);
    // This waiter starts on a handle whose task is already gone and gets its answer at once, as no
    // frame runs before the check.
    owner->StartTask(Await(&trace, task));
    EXPECT_THAT(trace, ElementsAre("unwound", "not completed", "not completed"));
}

TEST_F(TaskTest, AnExceptionEndsThatTaskAlone) {
    const auto caller = [](Trace* trace) -> Task {
        co_await Throw();
        trace->push_back("after the throw");
    };
    // The waiter has the same owner as the failing task, which shows that the exception neither
    // stops its siblings nor passes through the handle; it passes only from Throw into caller,
    // which awaits it directly.
    owner->StartTask(Await(&trace, owner->StartTask(caller(&trace))));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("not completed"));
    ExpectError("broken step");
}

const RegisterScene kEmpty{"TaskTestScene", [] {}};

TEST_F(TaskTest, ASceneLoadStopsAllButThoseOfKeptObjects) {
    const auto kept = Make<Owner>();
    kept->object()->KeepAcrossScenes();
    // The task that waits belongs to the kept object and the one waited for does not, so the
    // waiter must survive the load to report the other's end.
    kept->StartTask(Await(&trace, owner->StartTask(Sleep(&trace, 1))));
    Scenes::Load("TaskTestScene");
    Frames(2);
    EXPECT_FALSE(owner);
    EXPECT_THAT(trace, ElementsAre("unwound", "not completed"));
}

}  // namespace
