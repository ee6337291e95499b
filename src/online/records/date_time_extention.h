#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

/// A moment in time. It has no zone of its own, and is shown in the local one.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

struct DateTimeExtention {
    static constexpr const char* DAY_OF_WEEK[] = {"日", "月", "火", "水", "木", "金", "土"};

    /// Reads "2026-04-01 09:30:00", also with slashes, a "T" or a fraction, which is dropped. It is local time unless
    /// it ends in "Z" or an offset.
    static std::optional<DateTime> Parse(const std::string& _text);
    /// In local time, by a pattern of strftime: "%Y/%m/%d %H:%M:%S".
    static std::string Format(DateTime _time, const char* _pattern);
    static std::string GetDayOfWeekJP(DateTime _time);

    /// Milliseconds, truncated toward zero.
    static int64_t DateTimeToUnixTime(DateTime _time) { return _time.time_since_epoch().count() / 1000; }
    static int64_t ToUnixTime(DateTime _time) { return DateTimeToUnixTime(_time); }
    static DateTime UnixTimeToDateTime(int64_t _milliseconds) {
        return DateTime(std::chrono::milliseconds(_milliseconds));
    }
};
