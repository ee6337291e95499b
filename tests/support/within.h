#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Whether `done` comes true within `patience`, asked every 50 ms: for what other processes do in their own time.
inline bool Within(std::chrono::milliseconds patience, const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + patience; !done();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
