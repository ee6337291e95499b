/*
 * Checks where areas end up in their parents, from anchored boxes to nested stacks and labels that
 * fit their text. Plain areas answer right after a change, whereas stacks are read after one
 * frame. Expected rectangles are in canvas units around the parent's origin.
 */
#include "support/stage_test.h"

namespace {

using namespace theme;
using UiLayoutTest = StageTest;

Rect InParent(const Builder& box) { return box.object()->LocalTransform().Matrix().Bounds(box.area()->LocalRect()); }

TEST_F(UiLayoutTest, AreasFollowTheirParentAtOnce) {
    const Box parent = stage.root.Child("Parent", {200, 100});
    const Box corner = parent.Child("Corner", {20, 10}).Dock(kTopLeft, {5, -5});
    const Box inner = parent.Child("Inner").Fill({1, 2, 3, 4});
    const Box deep = inner.Child("Deep").Band(kBottom, 8).Hide();

    parent.area()->SetSize({400, 300});
    // The parent's top left corner is (-200, 150), and the offset of (5, -5) leads inwards.
    EXPECT_EQ(InParent(corner), (Rect{{-195, 135}, {-175, 145}}));
    // The margins are left, top, right and bottom: -200 + 1, 150 - 2, 200 - 3 and -150 + 4.
    EXPECT_EQ(InParent(inner), (Rect{{-199, -146}, {197, 148}}));
    EXPECT_EQ(deep.area()->Size(), Vec2(396, 8));
}

TEST_F(UiLayoutTest, AnAreaPlacedByWorldPositionStaysThere) {
    const Box cursor = stage.root.Child("Cursor", {50, 50});
    cursor.object()->SetPosition({-19, 2, 0});
    cursor.area()->SetSize({80, 80});
    Frames();
    // Resizing must not undo the world position. At 64 canvas units to a world unit, the height of
    // 2 gives 128.
    EXPECT_EQ(cursor.area()->AnchoredPosition(), Vec2(64, 128));
    EXPECT_LT(glm::distance(*Driver::PixelOf(*cursor.object()), Vec2(712, 504)), 0.01f);
}

TEST_F(UiLayoutTest, NestedStacksSettleInOneFrame) {
    const auto column = stage.root.Column(10, 5).Width(230).Dock(kTop);
    const auto row = column.Row(20);
    const Box fixed = row.Child("Fixed", {50, 30}), one = row.Child("One", {0, 10}), two = row.Child("Two").Flex(2);
    column.Child("Hidden", {0, 500}).Hide();
    const auto text = column.Paragraph("あいうえおかきくけこさしすせそ", {.size = 20});
    Frames();

    EXPECT_EQ(InParent(fixed), (Rect{{-110, -15}, {-60, 15}}));
    // The row has 230 less 5 on both sides, 220. The fixed box takes 50 and two gaps 40, leaving
    // 130 to share one to two.
    EXPECT_NEAR(one.area()->Size().x, 130 / 3.0f, 0.01f);
    EXPECT_NEAR(InParent(two).max.x, 110, 0.01f);
    EXPECT_EQ(InParent(text), (Rect{{-110, -105}, {110, -45}}));
    EXPECT_EQ(column.area()->Size().y, 110);
}

TEST_F(UiLayoutTest, ALabelShrinksAndThenEndsInAnEllipsis) {
    const auto label = stage.root.Label("あいうえおかきくけこ", {.size = 20});
    const struct {
        float width, size;
        // Ten characters need 200 at size 20 and 160 at 16. A width of 100 would need size 10, but
        // shrinking stops at 14 and the text is cut.
        char32_t last;
    } cases[] = {{200, 20, U'こ'}, {160, 16, U'こ'}, {100, 14, U'…'}};
    for (const auto& [width, size, last] : cases) {
        label.Width(width);
        EXPECT_FLOAT_EQ(label->Layout().Style().size, size) << width;
        EXPECT_EQ(label->Layout().Characters().back().code, last) << width;
        EXPECT_LE(label->PreferredSize().x, width + 0.01f);
    }
}

TEST_F(UiLayoutTest, AScaledLabelKeepsItsLinesAndFitsBothWays) {
    const auto label = stage.root.Label("あいう\nえお\nか", {.size = 20}).Width(200).Height(200);
    label->fit = ui::Text::Fit::Scale;
    const struct {
        Vec2 room;
        // At size 20 the text is 60 wide and 78 high, so either a width of 30 or a height of 39
        // halves it.
        float size;
    } cases[] = {{{200, 200}, 20}, {{30, 200}, 10}, {{200, 39}, 10}};
    for (const auto& [room, size] : cases) {
        label.area()->SetSize(room);
        EXPECT_NEAR(label->Layout().Style().size, size, 0.01f) << room.x << " " << room.y;
        EXPECT_EQ(label->Layout().Lines().size(), 3u);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(label->PreferredSize(), room + 0.01f)));
    }
}

}  // namespace
