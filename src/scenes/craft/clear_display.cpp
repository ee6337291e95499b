// The count-down of a held goal, and the clear banner.

#include "app/widgets/mode_screen.h"
#include "craft/play/clear_count.h"
#include "craft/play/clear_image.h"
#include "scenes/craft/field.h"

using namespace theme;
using namespace velmor::physics::craft;

namespace {

constexpr int kCountSeconds = 3;
/// The last stretch of the count-down, in which input is locked.
constexpr float kLockedSeconds = 0.1f;
constexpr float kBannerSeconds = 2.4f;
// Equals the viewBox in BannerSprite, so that the paths there are drawn in the banner's own
// proportions.
constexpr Vec2 kBannerSize{640, 300};

// The count-down is a chain of animator states named after the seconds left, "3" to "0", each
// naming the next. The state "1" is cut to 0.9 seconds and "0" lasts the remaining 0.1, so the
// whole still takes 1 + 1 + 0.9 + 0.1 = 3 seconds. DisableUIEvent hangs on the end of "1" and
// Clear on the end of "0".
void BuildCountDown(Box canvas) {
    const Box root = canvas.Child("ClearCount", Vec2(132)).At(kMiddle, {0, 150});
    const auto count = root.Add<ClearCount>();
    root.Plate(kSurface.WithAlpha(0.6f), kYellow, 0.8f, 66);
    root.Label("キープ！", {kSmallSize, kYellow, TextAlign::Center, true}).Band(kBottom, 24, 14);

    const auto animator = root.Add<Animator>();
    const Ref<ui::Text> digit =
        root.Label("", {76, kWhite, TextAlign::Center, true}).Size({100, 110}).At(kMiddle, {0, 14});
    for (int left = kCountSeconds; left > 0; --left) {
        // This tween ignores its progress and just writes the digit. It captures `left` by value,
        // so each state keeps its own number after the loop has moved on.
        const Tween show{[digit, left](float) { digit->text = std::to_string(left); }};
        const bool isLast = left == 1;
        animator->AddState({std::to_string(left),
                            isLast ? 1 - kLockedSeconds : 1,
                            {show, tween::Scale(root.object(), 1.3f, 1).During(0, 0.35f)},
                            isLast ? BIND(count, DisableUIEvent).action : Action(),
                            std::to_string(left - 1)});
    }
    // Has no tweens, so the digit written by "1" stays up while input is locked.
    animator->AddState({"0", kLockedSeconds, {}, BIND(count, Clear).action});
}

/// The word "クリア！" in neon tubes, under `ornament`, which is more of the same path.
std::shared_ptr<Sprite> BannerSprite(std::string_view color, std::string_view ornament) {
    constexpr char kWord[] =
        "M128 118Q118 152 88 176M122 138H188Q182 214 116 240"
        "M250 124V188M318 122V176Q318 226 270 240"
        "M378 128H482Q472 160 446 174M426 164Q426 220 392 240"
        "M544 120L538 198M535 237v1";
    std::string svg = R"(<svg viewBox="0 0 640 300" fill="none" stroke-linecap="round" stroke-linejoin="round">)";
    const auto stroke = [&](std::string_view path, std::string_view paint, float width, float opacity) {
        svg += fmt::format(R"(<path d="{}" stroke="{}" stroke-width="{}" stroke-opacity="{}"/>)", path, paint, width,
                           opacity);
    };
    // The word is drawn 20 wide and the ornament 8, and the glow scales with that width. The
    // growth is squared: for the word, layer 1 is 20.24 wide and layer 14 about 67. All 14 layers
    // overlap at the tube, where they add up to an opacity of about 0.44, and they thin out to
    // 0.04 at the rim.
    for (const auto& [path, width] : {std::pair<std::string_view, float>{kWord, 20}, {ornament, 8}}) {
        // The rasteriser has no blur: faint strokes of growing width add up to one.
        for (int layer = 1; layer <= 14; ++layer)
            stroke(path, color, width * (1 + 0.012f * static_cast<float>(layer * layer)), 0.04f);
        // Later strokes cover earlier ones, so the solid tube must follow the glow, and the white
        // core, half as wide, must follow the tube.
        stroke(path, color, width, 1);
        stroke(path, "#fff", width * 0.5f, 1);
    }
    return Sprite::FromSvg(svg + "</svg>", kBannerSize / Sprite::kPixelsPerUnit);
}

/// Stars that burst from the middle, in two waves.
void AddSparks(Box parent, std::vector<Tween>& tweens) {
    constexpr int kSparks = 40;
    constexpr float kGoldenAngle = 137.5f;
    constexpr Color kColors[] = {kYellow, kCyan, kPink, kWhite, kYellow};
    for (int i = 0; i < kSparks; ++i) {
        // A fixed pattern instead of random numbers: spark 0 gets 0, spark 1 gets 0.7, spark 2
        // gets 0.3, spark 3 gets 1. As 7 and 11 share no factor, eleven sparks in a row take
        // eleven different values. A higher value makes a spark smaller, down to 16 from 38, and
        // sends it farther.
        const float variety = static_cast<float>(i * 7 % 11) / 10;
        const Ref<Object> spark = parent.Icon("star_fill", 38 - 22 * variety, kColors[i % 5]).object();
        const Vec2 way = Direction(kGoldenAngle * static_cast<float>(i)) * Vec2(470, 350);
        // Odd sparks run from 0.04 to 0.66 and even ones from 0.16 to 0.78, so both waves are over
        // before the whole banner fades out from 0.9.
        const float begin = i % 2 ? 0.04f : 0.16f, end = begin + 0.62f;
        tweens.push_back(tween::Move(spark, way * 0.15f, way * (0.6f + 0.4f * variety)).During(begin, end));
        tweens.push_back(tween::Turn(spark, 0, i % 3 ? 200 : -260).During(begin, end));
        tweens.push_back(tween::Scale(spark, 0, 1).During(begin, begin + 0.08f));
        tweens.push_back(tween::Fade(spark, 1, 0).Eased(ease::In).During(begin, end));
    }
}

void BuildBanner(Box canvas) {
    const Box root = canvas.Child("ClearImage");
    const auto banner = root.Add<ClearImage>();
    // The fades act on this child, so the root, which carries the animator and ClearImage, stays
    // out of them.
    const Box show = root.Child("Show");

    const auto flash = show.Picture({ModeScreen::kFieldWidth, 640});
    const auto shade = show.Picture({800, 560}, HaloSprite());
    shade->color = kNight;
    const auto light = show.Picture({760, 460}, HaloSprite());
    light->color = kPink.WithAlpha(0.3f);
    std::vector<Tween> tweens{tween::Fade(flash.object(), 0.3f, 0).During(0, 0.2f),
                              tween::Scale(light.object(), 0.2f, 1).During(0, 0.25f),
                              tween::Fade(show.object(), 1, 0).Eased(ease::InOut).During(0.9f, 1)};
    AddSparks(show, tweens);

    const auto image = show.Picture(kBannerSize).At(kMiddle, {0, 25});
    FIELD(banner, m_Image) = image;
    tweens.push_back(tween::Scale(image.object(), 0.3f, 1).Eased(ease::Overshoot).During(0, 0.16f));
    tweens.push_back(tween::Turn(image.object(), 10, 0).Eased(ease::Overshoot).During(0, 0.2f));
    constexpr char kCrown[] = "M284 84L274 38L300 60L320 26L340 60L366 38L356 84ZM120 72H236M404 72H520M120 278H520";
    // Both pictures are drawn once, here; `image` itself is built without a sprite. The first
    // entry is gold with the crown, the second cyan with plain bars.
    banner->m_SpriteList = {BannerSprite("#ffc53d", kCrown), BannerSprite("#46e4ff", "M120 80H520M120 278H520")};

    const auto animator = root.Add<Animator>();
    // Takes no time and fades from 0 to 0, which simply makes the banner invisible.
    animator->AddState({"Hidden", 0, {tween::Fade(show.object(), 0, 0)}});
    animator->AddState({"Shown", kBannerSeconds, std::move(tweens), BIND(banner, ClearedProcess).action});
    animator->OnBool(ClearImage::kIsView, true, "Shown");
    animator->OnBool(ClearImage::kIsView, false, "Hidden");
}

}  // namespace

void BuildClearDisplay(Box root) {
    // It has a name so that it lives until the function returns and spans both builds; an unnamed
    // temporary would end on this line.
    const Assembly wiredFirst;
    BuildCountDown(root);
    BuildBanner(root);
}
