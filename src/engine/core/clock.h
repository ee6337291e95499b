#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Duration = std::chrono::nanoseconds;

/// One frame at 60 a second, and one physics step.
inline constexpr Duration kFrameDuration{16'666'667};

/// The source of all time in the engine and the game.
class Clock {
public:
    virtual ~Clock() = default;
    /// Time since some start; never goes back.
    virtual Duration Monotonic() const = 0;
    virtual std::chrono::system_clock::time_point Calendar() const = 0;
};

class SystemClock final : public Clock {
public:
    Duration Monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    std::chrono::system_clock::time_point Calendar() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told, for tests.
class ManualClock final : public Clock {
public:
    void Advance(Duration by) { m_elapsed += by; }
    Duration Monotonic() const override { return m_elapsed; }
    std::chrono::system_clock::time_point Calendar() const override { return m_start + m_elapsed; }

private:
    std::chrono::system_clock::time_point m_start = std::chrono::system_clock::now();
    Duration m_elapsed{};
};

/// Game time. It stands still within a frame, and a long stall counts as a short one.
class Time {
public:
    /// The length of the current frame.
    static Duration Delta();
    static float DeltaSeconds();
    /// Game time since the application started.
    static Duration Now();
    /// The number of the current frame, from 1.
    static uint64_t Frame();
    static std::chrono::system_clock::time_point Calendar();

    /// For the application: the clock must outlive it.
    static void SetClock(const Clock& clock);
    static void BeginFrame();
};

/// Measures the clock's own time, stalls included, from its construction.
class Stopwatch {
public:
    Stopwatch();
    int64_t ElapsedMilliseconds() const;

private:
    Duration m_start;
};

}  // namespace engine
