/*
 * Builds the title scene: drifting shapes and the logo, a version label, and a tap area over the
 * whole screen that starts hidden. Shapes, ball and prompt have an animator each, which repeats a
 * single state, while the root's animator waits for the Start trigger. That trigger shows the tap
 * area, fades it in and then runs OpenTitle; a tap on the area calls GotoMainMenu.
 */
#include "scenes/theme/stage.h"
#include "scenes/theme/theme.h"
#include "shell/title/title_manager.h"

using namespace theme;

namespace {

std::shared_ptr<Sprite> Art(std::string_view name) { return Sprite::Load(fmt::format("title/{}.svg", name)); }

// The state names itself as its successor, so it starts again after the given seconds. A tween
// used here should end as it began, or the piece jumps at each round.
void Loop(const Builder& piece, float seconds, Tween tween) {
    piece.Add<Animator>()->AddState({"Loop", seconds, {std::move(tween)}, {}, "Loop"});
}

/// Parts that sink slowly through the background, turning as they go.
void AddFallingParts(Box root) {
    const struct {
        const char* art;
        Color color;
        float x, size, seconds, phase;
    } parts[] = {{"square", kCyan, 0.07f, 64, 23, 0.55f},   {"ring", kPink, 0.16f, 44, 17, 0.15f},
                 {"triangle", kWhite, 0.26f, 56, 29, 0.8f}, {"square", kYellow, 0.72f, 40, 19, 0.85f},
                 {"ring", kCyan, 0.84f, 76, 31, 0.62f},     {"triangle", kPink, 0.93f, 52, 21, 0.25f}};
    for (const auto& part : parts) {
        const auto piece = root.Picture(Vec2(part.size), Art(part.art)).At({part.x, 0.5f});
        piece->color = part.color.WithAlpha(0.35f);
        // The phase spreads the parts along the way, and fmod wraps them round: with phase 0.55, t
        // = 0.6 gives way 0.15 and y = 266. The jump from -380 to 380 comes with a full turn, so
        // the angle matches. Phases below 0.6 turn one way, the others the opposite way. Area and
        // phase are copied, as the function outlives this pass of the loop.
        const auto fall = [area = piece.area(), phase = part.phase](float t) {
            const float way = std::fmod(t + phase, 1.f);
            area->SetAnchoredY(glm::mix(380.f, -380.f, way));
            area->object()->SetLocalRotation({360 * way * (phase < 0.6f ? 1 : -1)});
        };
        Loop(piece, part.seconds, {fall, ease::Linear});
    }
}

/// The dot of the i is a target, which bounces on its stem.
void AddLogo(Box root) {
    const Box logo = root.Child("Logo", {520, 260}).At(kMiddle, {0, 80});
    logo.Picture({900, 520}, HaloSprite())->color = kLine.WithAlpha(0.3f);
    logo.Picture({520, 260}, Art("logo"));

    const auto ball = logo.Picture({56, 56}, Art("ring"));
    ball->color = Color::Hex(0xff4fe0);
    ball.Picture({130, 130}, HaloSprite())->color = kPink.WithAlpha(0.4f);
    // Rises from 0 to 1 at t = 0.5 and returns to 0, so one move upwards becomes a whole bounce.
    // At t = 0.25 it gives 0.75, which puts the ball at 55 + 0.75 * 70 = 107.5.
    const auto arc = [](float t) { return 4 * t * (1 - t); };
    Loop(ball, 1.1f, tween::Move(ball.object(), {58, 55}, {58, 125}).Eased(arc));

    root.Label("つくって、描いて、解く。物理パズル", {kBodySize, kMuted, TextAlign::Center}).Band(kMiddle, 36, -70);
}

void BuildTitle() {
    const Box root = SetUpStage().root.Child("Title").Fill();
    const auto title = root.Add<TitleManager>();
    AddFallingParts(root);
    AddLogo(root);
    FIELD(title, m_AppVersionText) =
        root.Label("", {kSmallSize, kMuted, TextAlign::Right}).Size({240, 28}).Dock(kBottomRight, {-20, 12});

    // Hidden, so no tap can lead to the menu before the Start state shows it.
    const Box tapArea = root.Child("GotoMainMenu").Fill().Hide();
    tapArea.Add<ui::Button>()->onClick = BIND(title, GotoMainMenu).action;
    const auto prompt =
        tapArea.Label("タップしてスタート", {kTitleSize, kCyan, TextAlign::Center, true}).Band(kMiddle, 48, -190);
    // Pulses the prompt alone; the fade in of the Start state works on its parent, so the two do
    // not set the same object's opacity.
    Loop(prompt, 1.8f, tween::Fade(prompt.object(), 1, 0.35f).Eased(ease::Pulse));

    const auto animator = root.Add<Animator>();
    // Ignores the progress, as showing the area again changes nothing. It stands before the fade
    // in the list, so that the area is active when it fades in.
    const auto reveal = [area = tapArea.object()](float) { area->SetActive(true); };
    // Has no duration, tween or successor: the animator rests here until the trigger arrives.
    animator->AddState({"Waiting"});
    animator->AddState(
        {"Start", kFadeSeconds, {{reveal}, tween::Fade(tapArea.object(), 0.2f, 1)}, BIND(title, OpenTitle).action});
    animator->OnTrigger("Start", "Start");
}

const RegisterScene kTitle{TitleManager::kScene, BuildTitle};

}  // namespace
