#pragma once

#include <chrono>
#include <filesystem>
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

/// Starts a program that runs beside this process for as long as it lives: the kernel sends it SIGTERM when this
/// process ends, in whatever way. Its input is empty. Waits, for at most `patience`, for a line of its output or its
/// errors that begins with `ready`, and returns the rest of that line; from then on, whatever it prints goes to this
/// process's standard error.
///
/// Throws CompanionFailed when the program cannot be run, when it ends before it is ready (its last line, or how it
/// ended), or when it is not ready in time, in which case it is ended.
std::string StartCompanion(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           std::string_view ready, std::chrono::milliseconds patience);

}  // namespace engine
