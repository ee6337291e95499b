/*
 * Converts between the server's time text, a moment and local text.
 */
#include "online/records/date_time_extention.h"

#include <cstring>
#include <ctime>

namespace {

std::tm LocalFields(DateTime time) {
    // Floor keeps moments before 1970 in the right second: -0.5 s becomes -1, not 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

std::optional<DateTime> DateTimeExtention::Parse(const std::string& _text) {
    for (const char* pattern : {"%Y-%m-%dT%T", "%Y-%m-%d %T", "%Y/%m/%d %T"}) {
        // With -1, mktime itself decides whether daylight saving applies.
        std::tm fields{.tm_isdst = -1};
        const char* rest = strptime(_text.c_str(), pattern, &fields);
        if (!rest) continue;
        if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
        if (!*rest) return DateTime(std::chrono::seconds(std::mktime(&fields)));

        // With an offset the fields are first read as UTC: 09:30 at +09:00, less 32400 s, gives
        // 00:30 UTC.
        std::tm zone{};
        rest = strptime(rest, "%z", &zone);
        if (rest && !*rest) return DateTime(std::chrono::seconds(timegm(&fields) - zone.tm_gmtoff));
    }
    return std::nullopt;
}

std::string DateTimeExtention::Format(DateTime _time, const char* _pattern) {
    const std::tm fields = LocalFields(_time);
    // A result that does not fit gives length 0, so an empty string.
    char text[128];
    return {text, std::strftime(text, sizeof text, _pattern, &fields)};
}

std::string DateTimeExtention::GetDayOfWeekJP(DateTime _time) { return DAY_OF_WEEK[LocalFields(_time).tm_wday]; }
