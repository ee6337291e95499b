/*
 * Builds small scenes, renders them in software-readable form and compares single pixels or frame
 * statistics with what the scene should give. The fixture owns a main camera, and its helpers put
 * tinted sprites into the world. World points pass through that camera to pixels of a fresh
 * screenshot, so a test can change the scene and look again without stepping frames. Other tests
 * query bounds, visibility or draw calls directly.
 */
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/line_art.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pixel.
// Inside the unnamed namespace below it would not be found, and failures would print raw bytes.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

/// Red at the top left, green at the top right and nothing below.
constexpr const char* kFlag = R"(<svg viewBox="0 0 20 20"><rect width="10" height="10" fill="#f00"/>
                                 <rect x="10" width="10" height="10" fill="#0f0"/></svg>)";

// Lets a test draw with the Painter directly. The bounds stay near the origin even when the
// callback paints further out, as the clipping test does.
struct Painting : Renderer {
    explicit Painting(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}
    Rect Bounds() const override { return Rect::Around({0, 0}, {1, 1}); }
    void Draw(Painter& painter) const override { paint(painter); }

    std::function<void(Painter&)> paint;
};

struct Drawing : EngineTest {
    // White as the colour leaves the sprite's own colours as they are, since the colour is
    // multiplied in.
    static Ref<SpriteRenderer> Put(std::shared_ptr<Sprite> sprite, Color color, Vec3 position) {
        const auto object = Object::Create("Sprite");
        object->SetPosition(position);
        return object->Add<SpriteRenderer>(std::move(sprite), color);
    }

    static Ref<SpriteRenderer> Square(Color color, Vec3 position) { return Put(Sprite::White(), color, position); }

    /// Draws the screen and checks its colours at points of the world.
    void ExpectScreen(std::initializer_list<std::pair<Vec2, Color>> points) const {
        // One screenshot serves the whole list. Pixels are compared exactly, so a point has to lie
        // clear of blended edges; the conversion to whole pixels drops the fraction.
        const Bitmap screen = Graphics::Screenshot();
        for (const auto& [point, color] : points) {
            const glm::ivec2 pixel = camera->WorldToScreen(point);
            EXPECT_EQ(screen.At(pixel.x, pixel.y), ToPixel(color)) << "at " << point.x << ", " << point.y;
        }
    }

    // Created with the fixture, so it exists before the test body runs. With its default size it
    // shows five units above and below its centre.
    Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
};

TEST_F(Drawing, LineArtKeepsItsLineWidthAtAnyScaleAndZoom) {
    const auto frame = Put(
        Sprite::FromLineArt({.outlines = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}}), kWhite, {});
    // The light between the middle of the screen and one of its edges, in white pixels.
    const auto light = [](const Bitmap& screen, glm::ivec2 step) {
        // Walks from the centre until it leaves the screen and adds up brightness, so partly
        // covered pixels count by their share. The path crosses one edge of the frame, and the sum
        // is that line's width in pixels.
        float sum = 0;
        for (glm::ivec2 at = Display::Size() / 2; at.x >= 0 && at.y >= 0; at -= step) sum += screen.At(at.x, at.y).r;
        return sum / 255;
    };
    const float usual = light(Graphics::Screenshot(), {1, 0});
    EXPECT_GT(usual, 2);
    // Uneven scales would thicken one pair of edges more than the other if the line were scaled
    // with the shape. The lower edge stays in view each time: 4.5 of 5 units for the second case,
    // 10 of 15 for the last.
    for (const auto& [scale, zoom] : {std::pair{Vec2(16, 0.4f), 5.f}, {{9, 9}, 5}, {{1, 3}, 2}, {{2, 20}, 15}}) {
        frame->object()->SetLocalScale({scale, 1});
        camera->size = zoom;
        const Bitmap screen = Graphics::Screenshot();
        // The first step crosses the left edge, the second the lower one.
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {0, 1}})
            EXPECT_NEAR(light(screen, step), usual, usual / 5) << scale.x << " by " << scale.y;
    }
}

TEST_F(Drawing, GoesBySortingOrderThenDepthThenAge) {
    // Each x position is a contest of its own. Here the higher sorting order wins although z 5
    // lies behind z -5.
    Square(kRed, {-2, 0, 5})->sortingOrder = 1;
    Square(kGreen, {-2, 0, -5});
    Square(kRed, {0, 0, -1});
    Square(kGreen, {0, 0, 1});
    // At equal order and depth the later square covers the earlier one. Creating and destroying
    // others in between, or switching the older one off and on, must not make it count as newer.
    const auto older = Square(kGreen, {2, 0, 0});
    for (int i = 0; i < 20; ++i) Destroy(Square(kBlue, {4, 0, 0})->object());
    Square(kRed, {2, 0, 0});
    Square(kBlue, {2, 0, 0})->SetEnabled(false);
    older->SetEnabled(false);
    older->SetEnabled(true);
    Square(kGreen, {6, 0, -100})->sortingOrder = -1;
    Square(kRed, {6, 0, 100});
    Square(kRed, {8, 0, 1});
    // Its z of 0 would put green in front of the red at 1, but the depth of 2 moves it behind.
    Square(kGreen, {8, 0, 0})->depth = 2;
    Frames(1);
    ExpectScreen({{{-2, 0}, kRed}, {{0, 0}, kRed}, {{2, 0}, kRed}, {{4, 0}, kBlack}, {{6, 0}, kRed}, {{8, 0}, kRed}});
}

TEST_F(Drawing, SpritesFollowPivotMirrorTurnAndTint) {
    const auto flag = Put(Sprite::FromSvg(kFlag, {2, 2}, {0.5f, 0}), kWhite, {1, 1, 0});
    // The pivot is a fraction of the size: half of 2 is 1, so x runs from 0 to 2 around position
    // 1, while y starts at the pivot and runs from 1 to 3.
    EXPECT_EQ(flag->Bounds(), (Rect{{0, 1}, {2, 3}}));
    ExpectScreen({{{0.5f, 2.5f}, kRed}, {{1.5f, 2.5f}, kGreen}, {{0.5f, 1.5f}, kBlack}});
    flag->object()->SetLocalRotation({.halfTurnY = true});
    ExpectScreen({{{0.5f, 2.5f}, kGreen}, {{1.5f, 2.5f}, kRed}});
    // The new rotation replaces the half turn. Red, at (-0.5, 1.5) from the pivot, turns to (-1.5,
    // -0.5), which is (-0.5, 0.5) in the world. Green lands at (-0.5, 1.5) and the red tint
    // multiplies it to black.
    flag->object()->SetLocalRotation({.angle = 90});
    flag->color = kRed;
    ExpectScreen({{{-0.5f, 0.5f}, kRed}, {{-0.5f, 1.5f}, kBlack}});
    // The stroke-width attribute must not pass for a width, so no sprite comes back.
    EXPECT_FALSE(Sprite::FromSvg("<svg stroke-width='2' height='2'/>", {1, 1}));
}

TEST_F(Drawing, CamerasKeepToTheirMaskViewportAndOrder) {
    const auto inset = Object::Create("Inset")->Add<Camera>();
    inset->viewport = {{0.5f, 0.5f}, {1, 1}};
    inset->mask = MaskOf("UI");
    inset->clearColor = kBlue;
    camera->mask = MaskOf("Default");
    camera->clearColor = kWhite;
    Square(kRed, {0, 0, 0});
    const auto band = Square(kGreen, {0, 0, 0});
    band->object()->SetLayer("UI");
    band->object()->SetLocalScale({100, 1, 1});

    // The inset fills the upper right quarter, so its middle lies at three quarters of the screen
    // width and its top edge, world y 5, at the full height.
    EXPECT_LT(glm::distance(inset->WorldToScreen({0, 5}), Vec2(Display::Size()) * Vec2(0.75f, 1)), 0.01f);
    // Points are given in the main camera's world. The band is one unit high in the inset, which
    // at half the scale covers 2.25 to 2.75 here; (0.2, 0.2) misses it and shows the inset's clear
    // colour.
    ExpectScreen({{{4, 2.5f}, kGreen}, {{-1, 2.5f}, kWhite}, {{0.2f, 0.2f}, kBlue}, {{-0.2f, -0.2f}, kRed}});
    // The main camera now renders after the inset and its clear covers the whole screen.
    camera->order = 1;
    ExpectScreen({{{4, 2.5f}, kWhite}, {{0.2f, 0.2f}, kRed}});
}

TEST_F(Drawing, VisibilityAndBoundsNeedNoDrawnFrame) {
    // The square spans 4.9 to 5.9 in height. The view first ends at 5, then at 4.8, and at 5.8
    // once the camera has moved up by one.
    const auto square = Square(kRed, {0, 5.4f, 0});
    EXPECT_TRUE(square->IsVisible());
    camera->size = 4.8f;
    EXPECT_FALSE(square->IsVisible());
    camera->object()->SetPosition({0, 1, 0});
    EXPECT_TRUE(square->object()->Copy()->Get<Renderer>()->IsVisible());
    camera->mask = MaskOf("UI");
    EXPECT_FALSE(square->IsVisible());

    const auto label = Object::Create("Label")->Add<TextRenderer>();
    label->text = "あい";
    // Two full-width characters of size 1 make a width of 2, centred on the object.
    EXPECT_EQ(label->Bounds().max.x, 1);
    label->style.size = 2;
    EXPECT_EQ(label->Bounds().max.x, 2);
}

TEST_F(Drawing, ADisabledCameraRendersIntoItsTargetOnDemand) {
    Square(kRed, {-4, 4, 0});
    const auto capture = Object::Create("Capture")->Add<Camera>();
    capture->SetEnabled(false);
    capture->clearColor = kBlue;
    capture->target = Texture::CreateTarget({100, 50});
    capture->RenderNow();
    const Bitmap picture = capture->target->Read();
    // The target has 5 pixels to a unit, as 50 pixels cover 10 units. The square at (-4, 4) is
    // therefore centred at 50 - 20 = 30 and 25 + 20 = 45, with rows counted from the bottom.
    EXPECT_EQ(picture.At(30, 45), ToPixel(kRed));
    EXPECT_EQ(picture.At(30, 5), ToPixel(kBlue));

    // At 25 pixels to a unit, pixel (30, 45) comes to (-0.8, 0.8).
    Put(Sprite::FromBitmap(picture, 25), kWhite, {0, 0, 0});
    ExpectScreen({{{-0.8f, 0.8f}, kRed}, {{-0.8f, -0.8f}, kBlue}});
}

TEST_F(Drawing, LinesKeepTheirWorldWidth) {
    const auto line = Object::Create("Line")->Add<LineRenderer>();
    line->object()->SetLocalScale({2, 2, 1});
    // The repeated point gives a segment without length, which must not spoil the corner.
    line->points = {{-1, 0}, {1, 0}, {1, 0}, {1, 1}};
    line->style.width = 0.5f;
    line->SetColor(kGreen);
    // The points are scaled by 2 but the width is not: half of 0.5 reaches 0.25 from the line, so
    // 0.2 is covered and 0.3 is not.
    ExpectScreen({{{0, 0.2f}, kGreen}, {{0, 0.3f}, kBlack}, {{2, 1.9f}, kGreen}, {{-2.15f, 0}, kBlack}});
    line->style.roundCaps = true;
    line->worldSpace = true;
    // The object's scale no longer applies, so the line starts at -1. The cap has radius 0.25;
    // (-1.22, 0.22) is about 0.31 from the end, where a square cap would still cover it.
    ExpectScreen({{{-1.15f, 0}, kGreen}, {{-1.22f, 0.22f}, kBlack}, {{2, 1.9f}, kBlack}});
}

TEST_F(Drawing, TextStandsInItsBounds) {
    const auto label = Object::Create("Label")->Add<TextRenderer>();
    label->text = "■　■\n　■";
    label->style.lineSpacing = 1;
    label->anchor = {0, 1};
    ExpectScreen({{{0.5f, -0.2f}, kWhite}, {{0.5f, -0.8f}, kWhite}, {{1.5f, -0.5f}, kBlack}, {{1.5f, -1.5f}, kWhite}});
}

TEST_F(Drawing, ThePainterClipsAndSlices) {
    const auto frame = Sprite::FromSvg(kFlag, {1, 1});
    frame->border = {.left = 0.6f, .top = 0.6f};
    Object::Create("Canvas")->Add<Painting>([&](Painter& painter) {
        painter.DrawSliced(*frame, {{0, -4}, {5, -1}}, 1);
        // Nested clips intersect, leaving only the square from (1, 1) to (2, 2). They and the tint
        // are left set on purpose of the check at (-2, 0): the next renderer must start without
        // them.
        painter.PushClip({{0, 0}, {2, 2}});
        painter.PushClip({{1, 1}, {3, 3}});
        painter.DrawSprite(*frame, {{0, -4}, {8, 4}});
        painter.SetTint(kBlack);
    });
    Square(kBlue, {-2, 0, 0});
    // The lower points test slicing: the corner keeps its 0.6 units, so green already starts right
    // of it and the empty part below. Plain stretching would make all three points red.
    ExpectScreen({{{1.5f, 1.5f}, kRed},
                  {{0.5f, 0.5f}, kBlack},
                  {{2.5f, 2.5f}, kBlack},
                  {{-2, 0}, kBlue},
                  {{0.3f, -1.3f}, kRed},
                  {{1, -1.3f}, kGreen},
                  {{0.3f, -1.8f}, kBlack}});
}

TEST_F(Drawing, ManyKindsOfSpritesAndLinesShareADrawCall) {
    std::vector<std::shared_ptr<Sprite>> kinds(60);
    std::ranges::generate(kinds, [] { return Sprite::FromSvg(kFlag, {1, 1}); });
    for (size_t i = 0; i < 800; ++i) {
        const auto object = Put(kinds[i % kinds.size()], kWhite, {0, 0, 0})->object();
        object->Add<LineRenderer>()->points = {{0, 0}, {1, 1}};
    }
    const FrameStats stats = Graphics::PrepareFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    // Far outside the view, so it must add no vertices.
    Square(kRed, {100, 0, 0});
    EXPECT_EQ(Graphics::PrepareFrame().vertices, stats.vertices);
}

TEST_F(Drawing, GoesOnWhenTheAtlasOverflows) {
    Put(Sprite::FromSvg(kFlag, {2, 2}), kWhite, {0, 0, 0});
    const auto label = Object::Create("Label")->Add<TextRenderer>();
    label->text = "あ";
    const Bitmap before = Graphics::Screenshot();

    const auto giant = Put(nullptr, kWhite, {0, 0, 0});
    for (int i = 0; i < 9; ++i) {
        // A new sprite of this size in each frame asks for fresh room, while the flag and the
        // glyph have to remain drawable afterwards.
        giant->sprite = Sprite::FromSvg("<svg width='1' height='1'/>", {100, 100});
        Graphics::PrepareFrame();
    }
    giant->SetEnabled(false);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both bitmaps.
    EXPECT_TRUE(Graphics::Screenshot() == before);
}

}  // namespace
}  // namespace engine
