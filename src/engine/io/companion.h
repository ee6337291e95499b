#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why a companion did not start: its reason, and its exit status if it ended by itself, or else -1.
struct CompanionFailed : std::runtime_error {
    explicit CompanionFailed(const std::string& reason, int status = -1) : std::runtime_error(reason), status(status) {}
    int status;
};

/// What a keeper is told of a companion that has ended.
struct CompanionEnd {
    /// True when it had been ready, and `how` says how it ended ("signal 9 (Killed)", "status 1"); false when a start
    /// again did not get it ready, and `how` is the reason, as CompanionFailed gives it.
    bool wasReady;
    std::string how;
    /// The rest of the ready line of its last start that got ready, as StartCompanion returned it for the first.
    std::string ready;
};

/// Decides what becomes of a companion that has ended: returns the arguments to start it again with, or nothing to
/// let it go. It is called on the thread that watches the companion, so what it touches must be safe to touch from
/// there; it may wait before it answers.
using CompanionKeeper = std::function<std::optional<std::vector<std::string>>(const CompanionEnd&)>;

/// Starts a program that runs beside this process for as long as it lives: the kernel sends it SIGTERM when this
/// process ends, in whatever way. Its input is empty. Waits, for at most `patience`, for a line of its output or its
/// errors that begins with `ready`, and returns the rest of that line; from then on, whatever it prints goes to this
/// process's standard error.
///
/// A thread watches it from then on: once it ends, it is waited for at once and `keeper` is asked whether to start it
/// again. A start again is made from that thread, which lives as long as what it starts, and
/// waits for `ready` as the first did.
///
/// Throws CompanionFailed when the program cannot be run, when it ends before it is ready (its last line, or how it
/// ended), or when it is not ready in time, in which case it is ended.
std::string StartCompanion(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           std::string_view ready, std::chrono::milliseconds patience, CompanionKeeper keeper);

}  // namespace engine
