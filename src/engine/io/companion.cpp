#include "engine/io/companion.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(written);
    }
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = sigdescr_np(signal);
        return name ? fmt::format("signal {} ({})", signal, name) : fmt::format("signal {}", signal);
    }
    return fmt::format("status {}", WEXITSTATUS(status));
}

int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return status;
}

/// Runs in the child between fork and exec, so it makes only calls that are safe there. Tells `failure` the errno of
/// an exec that failed.
[[noreturn]] void BecomeCompanion(pid_t parent, char* const* argv, int output, int failure) {
    // The parent may have ended before the signal was asked for.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == parent) {
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0 && dup2(nothing, STDIN_FILENO) >= 0 && dup2(output, STDOUT_FILENO) >= 0 &&
            dup2(output, STDERR_FILENO) >= 0)
            execv(argv[0], argv);
    }
    const int error = errno;
    (void)!write(failure, &error, sizeof error);
    _exit(127);
}

/// What is started again, and how, each time a companion's keeper asks for it.
struct Companion {
    std::filesystem::path program;
    std::string ready;
    std::chrono::milliseconds patience;
    CompanionKeeper keeper;
};

/// A companion that has said it was ready.
struct Ready {
    pid_t child;
    int output;
    /// The rest of its ready line, and what it printed after that line before it was read.
    std::string rest, early;
};

/// Runs the program and waits until it is ready. Throws as StartCompanion does.
Ready Start(const Companion& companion, const std::vector<std::string>& arguments) {
    const std::filesystem::path& program = companion.program;
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto refuse = [&](int error) {
        throw CompanionFailed(fmt::format("cannot run {}: {}", program.string(), std::strerror(error)));
    };
    int output[2], failure[2];
    if (pipe2(output, O_CLOEXEC) != 0) refuse(errno);
    if (pipe2(failure, O_CLOEXEC) != 0) {
        const int error = errno;
        close(output[0]);
        close(output[1]);
        refuse(error);
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) BecomeCompanion(parent, argv.data(), output[1], failure[1]);
    const int forkError = errno;
    close(output[1]);
    close(failure[1]);

    // The failure pipe closes without a word once the exec has succeeded.
    int error = child < 0 ? forkError : 0;
    if (child > 0) {
        ssize_t count;
        while ((count = read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) continue;
        if (count != sizeof error) error = 0;
    }
    close(failure[0]);
    if (error) {
        close(output[0]);
        if (child > 0) WaitFor(child);
        refuse(error);
    }

    const auto fail = [&](const std::string& reason, int status = -1) {
        close(output[0]);
        throw CompanionFailed(reason, status);
    };
    const auto deadline = Clock::now() + companion.patience;
    std::string buffered, lastLine;
    for (;;) {
        for (size_t end; (end = buffered.find('\n')) != std::string::npos;) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            if (line.starts_with(companion.ready))
                return {child, output[0], line.substr(companion.ready.size()), std::move(buffered)};
            if (!line.empty()) lastLine = std::move(line);
        }

        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{.fd = output[0], .events = POLLIN};
        const int polled = left > 0 ? poll(&waiting, 1, static_cast<int>(left)) : 0;
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) {
            kill(child, SIGKILL);
            WaitFor(child);
            fail(fmt::format("{} did not say that it was ready within {} s", program.filename().string(),
                             std::chrono::duration<double>(companion.patience).count()));
        }

        char bytes[4096];
        const ssize_t count = read(output[0], bytes, sizeof bytes);
        if (count > 0) {
            buffered.append(bytes, count);
        } else if (count == 0 || errno != EINTR) {
            const int status = WaitFor(child);
            if (!buffered.empty()) lastLine = buffered;
            fail(lastLine.empty() ? fmt::format("{} ended with {}", program.filename().string(), HowItEnded(status))
                                  : lastLine,
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
    }
}

/// Copies what the companion prints once it is ready to standard error, so that it neither blocks on a full pipe nor
/// loses its complaints, until its output ends. Then waits for it, so that it is not left a zombie. Gives how it ended.
int ForwardUntilItEnds(const Ready& companion) {
    WriteAll(STDERR_FILENO, companion.early);
    char bytes[4096];
    for (ssize_t count; (count = read(companion.output, bytes, sizeof bytes)) != 0;) {
        if (count > 0)
            WriteAll(STDERR_FILENO, {bytes, static_cast<size_t>(count)});
        else if (errno != EINTR)
            break;
    }
    close(companion.output);
    return WaitFor(companion.child);
}

/// Watches the companion, and those it is started again as, from one thread. The companion is sent SIGTERM when the
/// thread that started it ends, so the thread ends only when nothing it started runs, or with this process.
void Watch(Companion companion, Ready first) {
    std::thread([companion = std::move(companion), first = std::move(first)] {
        for (Ready running = first;;) {
            const int status = ForwardUntilItEnds(running);
            for (auto again = companion.keeper({true, HowItEnded(status), running.rest});;) {
                if (!again) return;
                try {
                    running = Start(companion, *again);
                    break;
                } catch (const CompanionFailed& failure) {
                    again = companion.keeper({false, failure.what(), running.rest});
                }
            }
        }
    }).detach();
}

}  // namespace

std::string StartCompanion(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           std::string_view ready, std::chrono::milliseconds patience, CompanionKeeper keeper) {
    Companion companion{program, std::string(ready), patience, std::move(keeper)};
    Ready started = Start(companion, arguments);
    std::string rest = started.rest;
    Watch(std::move(companion), std::move(started));
    return rest;
}

}  // namespace engine
