/*
 * Turns readings of the chosen clock into game time, which moves only in BeginFrame. Stopwatch
 * bypasses this and compares raw readings.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Duration kLongestFrame = 100ms;
/// A frame this close to the regular length counts as regular. Otherwise scheduling jitter would give some frames
/// no physics step and others two.
constexpr Duration kJitter = 2ms;

const SystemClock g_systemClock;

struct State {
    const Clock* clock = &g_systemClock;
    Duration lastReading{}, now{}, delta{};
    uint64_t frame = 0;
};
Global<State> g_time;

}  // namespace

Duration Time::Delta() { return g_time->delta; }
float Time::DeltaSeconds() { return std::chrono::duration<float>(g_time->delta).count(); }
Duration Time::Now() { return g_time->now; }
uint64_t Time::Frame() { return g_time->frame; }
std::chrono::system_clock::time_point Time::Calendar() { return g_time->clock->Calendar(); }

void Time::SetClock(const Clock& clock) {
    g_time->clock = &clock;
    // Without this reading, the first frame would count all the time the clock had already run.
    g_time->lastReading = clock.Monotonic();
}

void Time::BeginFrame() {
    State& time = *g_time;
    const Duration reading = time.clock->Monotonic();
    const Duration passed = reading - time.lastReading;
    time.lastReading = reading;
    // A frame of 17.5 ms counts as 16.666667 ms, one of 25 ms stays as it is, and a stall of 3 s
    // counts as 100 ms. The rest of a stall is dropped, since lastReading has already moved on.
    time.delta = std::chrono::abs(passed - kFrameDuration) < kJitter ? kFrameDuration : std::min(passed, kLongestFrame);
    time.now += time.delta;
    ++time.frame;
}

Stopwatch::Stopwatch() : m_start(g_time->clock->Monotonic()) {}

int64_t Stopwatch::ElapsedMilliseconds() const { return (g_time->clock->Monotonic() - m_start) / 1ms; }

}  // namespace engine
