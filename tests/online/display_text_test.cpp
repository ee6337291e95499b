/*
 * Checks how slot numbers, grouped digits and release states become text, mostly at the values
 * where the result changes.
 */
#include "online/display_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, PadsSlotNumbersAndGroupsDigits) {
    const struct {
        int slot;
        const char* text;
    } slots[] = {{9, "009"}, {10, "010"}, {100, "100"}, {1234, "1234"}};
    for (auto [slot, text] : slots) EXPECT_EQ(SlotNumberText(slot), text);

    const struct {
        double value;
        int decimals;
        // Rounding comes before grouping: 999.999 with two decimals becomes 1000.00 and only then
        // gets its comma. A minus sign does not count as a digit.
        const char* text;
    } numbers[] = {
        {0, 0, "0"}, {999, 0, "999"}, {1234567, 0, "1,234,567"}, {-123456, 0, "-123,456"}, {999.999, 2, "1,000.00"}};
    for (auto [value, decimals, text] : numbers) EXPECT_EQ(GroupedText(value, decimals), text);
}

TEST(DisplayText, LabelsTheThreeRangesOfReleaseStates) {
    const struct {
        int state;
        const char* label;
    } cases[] = {{-15'000'000, ""},          {9'999'999, ""},        {10'000'000, "公開中"}, {19'999'999, "公開中"},
                 {20'000'000, "公開停止中"}, {39'999'999, "審査中"}, {40'000'000, ""}};
    // A state outside the known ranges gives no release at all, which is compared as an empty
    // label.
    for (auto [state, label] : cases)
        EXPECT_STREQ(ReleaseOf(state) ? ReleaseLabel(*ReleaseOf(state)) : "", label) << state;
}

}  // namespace
