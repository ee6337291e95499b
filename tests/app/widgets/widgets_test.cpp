/*
 * Checks what a few interface widgets and camera components show after their inputs change. The
 * label and paragraph tests set fields, let frames run and then read the resulting sprites,
 * positions or heights; the star gauge is read straight after its setter. Cases in a widget test
 * share one widget, so leftovers of one case would show up in the next, while the camera test
 * restarts the engine for each screen.
 */
#include "app/widgets/multiline_text.h"
#include "app/widgets/screen_fitting.h"
#include "app/widgets/sprite_label.h"
#include "app/widgets/star_gauge.h"
#include "support/stage_test.h"

namespace {

using namespace velmor::physics::craft;
using WidgetsTest = StageTest;
using ScreenFittingTest = EngineTest;

// Turns sprites back into text by comparing them with the label's own twelve: indices 0 to 9 are
// digits, 10 is the minus and 11 the plus. A glyph that matches none adds nothing, so it shows up
// as a shorter string.
std::string Glyphs(const SpriteLabel& label) {
    std::string shown;
    for (const auto& glyph : label.object()->GetAllInChildren<SpriteRenderer>())
        for (int index = 0; index < 12; ++index)
            if (glyph->sprite == SpriteLabel::GetSprite(label.spritePath, index)) shown += "0123456789-+"[index];
    return shown;
}

TEST_F(WidgetsTest, ASpriteLabelSpellsItsNumberFromAPool) {
    const auto label = Make<SpriteLabel>();
    const struct {
        int32_t value, digits;
        bool sign;
        // The longest number comes first, so later cases must also clear what it left. A digit
        // count of 3 pads 0 to "000", but 2 does not cut 1234.
        const char* shown;
    } cases[] = {{INT32_MIN, 0, true, "-2147483648"},
                 {0, 3, false, "000"},
                 {0, 0, true, "+0"},
                 {-45, 0, false, "45"},
                 {1234, 2, false, "1234"}};
    for (const auto& [value, digits, sign, shown] : cases) {
        label->SetValue(value);
        label->maxDigit = digits;
        label->useSign = sign;
        Frames();
        EXPECT_EQ(Glyphs(*label), shown);
        // Ten digits and a sign make 11 glyphs, and the count stays at 11 for short numbers too.
        EXPECT_EQ(label->object()->FindChild("root")->ChildCount(), 11u);
    }
}

TEST_F(WidgetsTest, ASpriteLabelAlignsItsGlyphs) {
    using enum SpriteLabel::Align;
    const auto label = Make<SpriteLabel>();
    label->SetValue(12);
    label->kerning = 0.2f;
    // Alignment shifts the row as a whole: the second glyph stays 0.5 after the first, as at -0.2
    // and 0.3 for Center.
    for (const auto& [align, first] : {std::pair(Left, 0.15f), std::pair(Center, -0.2f), std::pair(Right, -0.7f)}) {
        label->align = align;
        Frames();
        const auto glyphs = label->object()->GetAllInChildren<SpriteRenderer>();
        EXPECT_NEAR(glyphs[0]->object()->Position().x, first, 1e-5f);
        EXPECT_NEAR(glyphs[1]->object()->Position().x, first + 0.5f, 1e-5f);
    }
}

TEST_F(WidgetsTest, StarsRoundDownToHalves) {
    const auto gauge = stage.root.Stars();
    // 2.99 gives two stars and a half, not three. The huge level and NAN matter because converting
    // either straight to an integer is undefined in C++.
    const std::pair<float, const char*> cases[] = {
        {2.99f, "**/.."}, {0, "....."}, {4, "****."}, {1e30f, "*****"}, {NAN, "....."}};
    for (const auto& [level, expected] : cases) {
        gauge->SetLevel(level);
        std::string shown;
        for (const auto& star : gauge->stars)
            shown += star->sprite == gauge->starFill ? '*' : star->sprite == gauge->starHalf ? '/' : '.';
        EXPECT_EQ(shown, expected) << level;
    }
}

TEST_F(WidgetsTest, MultilineTextAsksForItsLinesOnceItChanges) {
    const auto text = stage.root.Paragraph("", {.size = 20}).Size({100, 7});
    const auto element = text.object()->Get<ui::LayoutElement>();
    text.Add<MultilineText>();
    Frames();
    EXPECT_EQ(element->preferredHeight, 7);
    // Six full-width characters of size 20 need 120, more than the width of 100, so the first line
    // wraps; with the line after the break that makes 3 * 20 = 60.
    text->text = "あいうえおか\nき";
    Frames();
    EXPECT_EQ(element->preferredHeight, 60);
}

TEST_F(ScreenFittingTest, CamerasFitTheScreensShape) {
    const struct {
        glm::ivec2 screen;
        Vec2 bars;
        float size;
    } cases[] = {{{640, 320}, {0.125f, 0}, 5 * 16 / 18.0f}, {{640, 480}, {0, 1 / 18.0f}, 5}, {{480, 320}, {0, 0}, 5}};
    for (const auto& [screen, bars, size] : cases) {
        options.display.size = screen;
        Restart();
        const auto camera = Make<Camera>();
        camera->object()->Add<CamerAspectFix>();
        camera->object()->Add<AspectProtector>();
        Frames();
        EXPECT_LT(glm::distance(camera->viewport.min, bars) + glm::distance(camera->viewport.max, 1.0f - bars), 1e-5f);
        EXPECT_FLOAT_EQ(camera->size, size);
    }
}

}  // namespace
