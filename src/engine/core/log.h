#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// The diagnostic log, on standard error. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, std::string text);
    /// Lines below this level are not printed, for the rest of the process; Info unless set. A capture keeps them.
    static void SetPrintedLevel(Level level);
};

/// While it lives, keeps the log's lines for a test to read instead of printing them, from whichever thread they come.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Those kept so far.
    std::vector<Line> Lines() const;
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view part) const;
    void Clear();

private:
    friend class Log;
    std::vector<Line> m_lines;
    LogCapture* m_outer;
};

/// Runs game code on the engine's behalf: an exception costs one log line instead of the run.
template <class Function>
void Guarded(const char* what, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", what, error.what());
    }
}

}  // namespace engine
