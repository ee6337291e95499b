#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/clock.h"

namespace engine {

class Component;

namespace detail {
struct TaskState;
}

/// A flow that spans frames, written as a coroutine. Calling the function runs nothing: hand the result to
/// Component::StartTask, or co_await it to run it as a step of the current task.
///
/// A task outlives its caller's stack: take arguments by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().caller; }
        };

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        detail::TaskState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        m_frame.promise().state = caller.promise().state;
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {
        if (m_frame.promise().exception) std::rethrow_exception(m_frame.promise().exception);
    }

private:
    friend struct detail::TaskState;
    explicit Task(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

/// A started task. co_await waits for its end and tells whether it ran to completion: true in the very frame it
/// completes, false in the next task phase if it was stopped or threw.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    void Stop() const;

    struct Awaiter {
        bool await_ready() const;
        void await_suspend(Task::Frame waiter) const;
        bool await_resume() const;
        std::shared_ptr<detail::TaskState> awaited;
    };
    Awaiter operator co_await() const { return {m_state}; }

private:
    friend class Tasks;
    std::shared_ptr<detail::TaskState> m_state;
};

/// co_await Seconds(0.25): waits that much game time, and at least until the next frame.
struct [[nodiscard]] Seconds : std::suspend_always {
    explicit Seconds(double seconds)
        : length(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds))) {}
    void await_suspend(Task::Frame waiter) const;
    Duration length;
};

/// co_await NextFrame(): goes on after the next frame's updates.
struct [[nodiscard]] NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// co_await EndOfFrame(): goes on after this frame's drawing, or the next one's if that is already over.
struct [[nodiscard]] EndOfFrame : std::suspend_always {
    void await_suspend(Task::Frame waiter) const;
};

/// Tests the condition at once and then once a frame.
Task WaitUntil(std::function<bool()> condition);

/// The scheduler. Game code goes through Component.
class Tasks {
public:
    static TaskHandle Start(Component& owner, Task task);
    static void StopAll(const Component& owner);
    static void ResumeDue();
    static void ResumeEndOfFrame();
};

}  // namespace engine
