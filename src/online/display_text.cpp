#include "online/display_text.h"

#include <fmt/format.h>

std::string SlotNumberText(int32_t slotNo) { return fmt::format("{:03}", slotNo); }

std::string GroupedText(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    const size_t sign = text.starts_with('-') ? 1 : 0;
    for (size_t end = std::min(text.find('.'), text.size()); end > sign + 3;) text.insert(end -= 3, ",");
    return text;
}

std::optional<Release> ReleaseOf(int32_t releaseState) {
    const auto release = static_cast<Release>(releaseState / 10'000'000);
    return release >= Release::Public && release <= Release::InReview ? std::optional(release) : std::nullopt;
}

const char* ReleaseLabel(Release release) {
    return release == Release::Public ? "公開中" : release == Release::Suspended ? "公開停止中" : "審査中";
}
