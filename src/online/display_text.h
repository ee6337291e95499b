#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// With at least three digits: "007".
std::string SlotNumberText(int32_t slotNo);

/// "1,234" or, with two decimals, "1,234.50".
std::string GroupedText(double value, int decimals = 0);

/// How a public craft stands, by the first field of its release state.
enum class Release { Public = 1, Suspended, InReview };
std::optional<Release> ReleaseOf(int32_t releaseState);
const char* ReleaseLabel(Release release);
