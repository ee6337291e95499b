/*
 * Sends log lines to the innermost living capture or, when there is none, to a coloured console
 * logger on standard error. Captures form a chain through m_outer: a new one takes over g_capture
 * and its destructor gives the place back, so they must end in the reverse order of their
 * creation. One mutex covers both that pointer and the kept lines, so threads may write while a
 * test reads.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

/// Guards the capture and its lines.
std::mutex g_lock;
LogCapture* g_capture = nullptr;

// Indexed by the value of Log::Level, so the order must follow that enum.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

spdlog::level::level_enum ToSpdlog(Log::Level level) { return kLevels[static_cast<int>(level)]; }

spdlog::logger& Console() {
    static spdlog::logger logger("brix", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

}  // namespace

void Log::Write(Level level, std::string text) {
    {
        const std::scoped_lock lock(g_lock);
        if (g_capture) return g_capture->m_lines.push_back({level, std::move(text)});
    }
    // The text is still whole here: the branch that moves it also returns.
    Console().log(ToSpdlog(level), spdlog::string_view_t(text));
}

void Log::SetPrintedLevel(Level level) { Console().set_level(ToSpdlog(level)); }

LogCapture::LogCapture() {
    const std::scoped_lock lock(g_lock);
    m_outer = std::exchange(g_capture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(g_lock);
    g_capture = m_outer;
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::scoped_lock lock(g_lock);
    return m_lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(g_lock);
    m_lines.clear();
}

std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock lock(g_lock);
    std::vector<std::string> errors;
    for (const Line& line : m_lines)
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    return errors;
}

bool LogCapture::Contains(std::string_view part) const {
    const std::scoped_lock lock(g_lock);
    return std::ranges::any_of(m_lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

}  // namespace engine
