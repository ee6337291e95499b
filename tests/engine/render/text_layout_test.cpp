/*
 * Lays out Japanese and Latin text without drawing it, then checks where lines break and how caret
 * indices and positions map to each other.
 */
#include "engine/render/text_layout.h"

#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayouts = EngineTest;

TEST_F(TextLayouts, WrapWhereJapaneseAndLatinAllow) {
    // Four full-width characters fit into 40. A full stop may not begin a line, so it takes the
    // character before it along.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえお", "あいうえ|お|"},     {"あいうえ。お", "あいう|え。お|"}, {"あいうきゃー", "あいう|きゃー|"},
        {"あいう「え」", "あいう|「え」|"}, {"あいうBrixだ", "あいう|Brixだ|"}, {"one two three", "one two |three|"},
        {"0123456789", "0123456|789|"},     {"あ\n\nい\n", "あ\n|\n|い\n||"},   {"", "|"},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout(text, {.size = 10, .wrapWidth = 40});
        std::string lines;
        for (const TextLayout::Line& line : layout.Lines())
            lines += EncodeUtf8(DecodeUtf8(text).substr(line.begin, line.end - line.begin)) + "|";
        EXPECT_EQ(lines, expected);
        EXPECT_LE(layout.Size().x, 40) << text;
    }
    // Too narrow for even one character, yet each line still takes one.
    EXPECT_EQ(TextLayout("あ。い", {.size = 10, .wrapWidth = 1}).Lines().size(), 3u);
}

TEST_F(TextLayouts, PlaceTheCaretInAlignedLines) {
    const TextLayout layout("あいう\nえ", {.size = 10, .lineSpacing = 2, .align = TextAlign::Center});
    EXPECT_EQ(layout.Size(), Vec2(30, 40));
    // Lines are 20 high, and the shorter one is centred by starting at 10. Index 3 stands before
    // the line break, 4 after it.
    const Vec2 carets[] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {10, -20}, {20, -20}};
    for (size_t i = 0; i < std::size(carets); ++i) {
        EXPECT_EQ(layout.CaretPosition(i), carets[i]) << i;
        EXPECT_EQ(layout.IndexAt(carets[i] + Vec2(3, -5)), i);
    }
    // Points outside go to the nearest line and its nearest end.
    EXPECT_EQ(layout.IndexAt({500, 500}), 3u);
    EXPECT_EQ(layout.IndexAt({-500, -500}), 4u);
}

}  // namespace
}  // namespace engine
