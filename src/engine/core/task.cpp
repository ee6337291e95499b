/*
 * Runs coroutines as tasks over many frames. Start wraps a Task in a TaskState and resumes it at
 * once; each wait records in that state its reason and the coroutine frame to go on with.
 * ResumeDue and ResumeEndOfFrame then resume the states whose wait is over. A Task awaited inside
 * another shares the outer one's state, so the whole chain is stopped and resumed as one. Ended
 * tasks stay in g_tasks until the next pass sweeps them out.
 */
#include "engine/core/task.h"

#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

struct detail::TaskState : std::enable_shared_from_this<TaskState> {
    enum class Wait { Time, EndOfFrame, Task };

    // Members are initialized in the order of their declaration, so root must stay declared before
    // next, which reads it.
    TaskState(const Component& owner, Task task) : owner(owner.Id()), root(std::move(task)), next(root->m_frame) {
        root->m_frame.promise().state = this;
    }

    void Suspend(Task::Frame at, Wait reason) {
        next = at;
        wait = reason;
    }

    void Resume() {
        executing = true;
        next.resume();
        executing = false;

        // A task keeps its root until it has ended, and an ended one is not resumed.
        if (root->m_frame.done()) {  // NOLINT(bugprone-unchecked-optional-access)
            // await_resume rethrows what the coroutine threw, so completed stays false for a task
            // that failed.
            Guarded("a task", [&] {
                root->await_resume();
                completed = true;
            });
            ended = true;
        }
        // Also true when the task was stopped during this very step; it is suspended by now, so
        // its frames can be destroyed.
        if (!ended) return;
        root.reset();
        // After the reset, so waiters see the effects of the task's destructors. Those of a
        // stopped or failed task are left to ResumeDue, which finds awaited->ended set.
        if (completed) ResumeWaiters();
    }

    void ResumeWaiters() {
        for (const auto& weak : std::exchange(waiters, {}))
            if (const auto waiter = weak.lock(); waiter && !waiter->ended) waiter->Resume();
    }

    void Stop() {
        // Marked as ended before the reset, because a destructor in the task's frame may call Stop
        // again.
        if (std::exchange(ended, true)) return;
        // A task that is on the call stack runs on to its next wait; Resume destroys it there.
        if (!executing) root.reset();
    }

    EntityId owner;
    std::optional<Task> root;
    /// The innermost coroutine, which is the one that waits.
    std::coroutine_handle<> next;
    bool executing = false, ended = false, completed = false;

    Wait wait = Wait::Time;
    uint64_t notBeforeFrame = 0;
    Duration notBefore{};
    /// Kept alive by the awaiter in this task's frame.
    const TaskState* awaited = nullptr;
    std::vector<std::weak_ptr<TaskState>> waiters;
};

namespace {

using detail::TaskState;
using Wait = TaskState::Wait;

/// In the order they were started.
Global<std::vector<std::shared_ptr<TaskState>>> g_tasks;

template <class Condition>
std::vector<std::shared_ptr<TaskState>> LiveTasks(Condition condition) {
    // A copy, because a resumed task may start others and so grow g_tasks. It also keeps each
    // state alive during the pass.
    std::vector<std::shared_ptr<TaskState>> tasks;
    for (const auto& task : *g_tasks)
        if (!task->ended && condition(*task)) tasks.push_back(task);
    return tasks;
}

template <class Condition>
void ResumeWhere(Condition isDue) {
    std::erase_if(*g_tasks, [](const auto& task) { return task->ended; });
    // All due tasks are chosen before the first one runs, and any of them may stop a later one.
    for (const auto& task : LiveTasks(isDue))
        if (!task->ended) task->Resume();
}

}  // namespace

bool TaskHandle::IsRunning() const { return m_state && !m_state->ended; }

void TaskHandle::Stop() const {
    // The task's destructors may overwrite this very handle.
    if (const auto state = m_state) state->Stop();
}

bool TaskHandle::Awaiter::await_ready() const { return !awaited || awaited->ended; }

void TaskHandle::Awaiter::await_suspend(Task::Frame waiter) const {
    TaskState& state = *waiter.promise().state;
    state.Suspend(waiter, Wait::Task);
    state.awaited = awaited.get();
    // Held weakly: the waiter may be stopped and swept before this task ends.
    awaited->waiters.push_back(state.weak_from_this());
}

bool TaskHandle::Awaiter::await_resume() const { return awaited && awaited->completed; }

void Seconds::await_suspend(Task::Frame waiter) const {
    TaskState& state = *waiter.promise().state;
    state.Suspend(waiter, Wait::Time);
    // Seconds(0) in frame 10 is due by the clock at once, but the frame bound holds it until frame
    // 11.
    state.notBeforeFrame = Time::Frame() + 1;
    state.notBefore = Time::Now() + length;
}

void EndOfFrame::await_suspend(Task::Frame waiter) const { waiter.promise().state->Suspend(waiter, Wait::EndOfFrame); }

Task WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

TaskHandle Tasks::Start(Component& owner, Task task) {
    TaskHandle handle;
    if (!owner.object()->IsActive()) {
        Log::Warning("A task was not started: \"{}\" is inactive", owner.object()->Name());
        // The handle is empty: awaiting it gives false without a wait. The coroutine is destroyed
        // before any of its body has run.
        return handle;
    }
    handle.m_state = std::make_shared<TaskState>(owner, std::move(task));
    // Listed before its first step, so that a StopAll called from within that step finds it.
    g_tasks->push_back(handle.m_state);
    handle.m_state->Resume();
    return handle;
}

void Tasks::StopAll(const Component& owner) {
    for (const auto& task : LiveTasks([&](const TaskState& state) { return state.owner == owner.Id(); })) task->Stop();
}

void Tasks::ResumeDue() {
    ResumeWhere([](const TaskState& task) {
        if (task.wait == Wait::Task) return task.awaited->ended;
        return task.wait == Wait::Time && Time::Frame() >= task.notBeforeFrame && Time::Now() >= task.notBefore;
    });
}

void Tasks::ResumeEndOfFrame() {
    ResumeWhere([](const TaskState& task) { return task.wait == Wait::EndOfFrame; });
}

}  // namespace engine
