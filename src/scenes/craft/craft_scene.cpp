// The editor's scene, with its button bar, grid, zoom screen and temporary test.

#include "craft/resource_paths.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "editor/screens/game_ui_manager.h"
#include "editor/screens/grid_manager.h"
#include "editor/screens/zoom_mode_ui_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/craft/devtools.h"
#include "scenes/craft/field.h"
#include "scenes/craft/mode_screens.h"

using namespace theme;

namespace {

void BuildGrid() {
    const Ref<Object> root = Object::Create("GridCamera");
    root->SetLayer(GridManager::kLayer);
    const auto camera = root->Add<Camera>();
    camera->mask = MaskOf(GridManager::kLayer);
    camera->order = kGridCameraOrder;
    FitToScreen(camera);
    root->Add<GridManager>()->m_GridParant = {Object::Create("Fine", root), Object::Create("Medium", root),
                                              Object::Create("Coarse", root)};
    // Must run before the veil becomes a child too: the lines move to depth 5, while the veil
    // stays at 0 and dims them with its 82 percent dark.
    for (const Ref<Object>& holder : root->Children()) holder->SetLocalPosition({0, 0, 5});

    // Keeps the grey lines well behind the parts' own.
    const Ref<Object> veil = Object::Create("Veil", root);
    veil->SetLocalScale({200, 200, 1});
    veil->Add<SpriteRenderer>(Sprite::White(), Color::Hex(0x060b1f, 0.82f));
}

/// A bar button that the editor switches on and off.
Ref<ui::Button> Switchable(Piece<ui::Button> button) {
    // Only the button's look changes here: "Open" fades it from 0.7 to full opacity over
    // kOpenSeconds, while "Close" takes no time and drops it back to 0.7 at once. The editor fires
    // the triggers through the returned reference.
    const auto animator = button.Add<Animator>();
    animator->AddState({"Close", 0, {tween::Fade(button.object(), 0.7f, 0.7f)}});
    animator->AddState({"Open", kOpenSeconds, {tween::Fade(button.object(), 0.7f, 1)}});
    animator->OnTrigger("Open", "Open");
    animator->OnTrigger("Close", "Close");
    return button;
}

// Both bands hold their first button at kBandTop. The left one puts four between top and bottom,
// at half steps around the middle; the right one puts three, at whole steps. Its place at
// kBandBottom stays free for the button that AddGimmickTools adds when the development tools are
// on.
Ref<ModeScreen> BuildBar(const Stage& stage) {
    constexpr float kNarrowestBand = 75;
    const auto [bar, root, left, right] = AddModeScreen<CraftModeUIManager>(stage, kNarrowestBand / 2);
    const auto add = [](Box side, float y, Handler handler, const char* icon, const char* caption,
                        Color color = kCyan) {
        return side.IconButton(std::move(handler), icon, caption, color).At(kMiddle, {0, y});
    };

    add(left, kBandTop, BIND(bar, PushButtonSave), "back", "メニュー");
    add(left, 1.5f * kBandStep, BIND(bar, PushButtonPartsList), "add_part", "パーツ");
    add(left, 0.5f * kBandStep, BIND(bar, PushButtonGoal), "craft_settings", "設定・保存");
    add(left, -0.5f * kBandStep, BIND(bar, PushButtonZoomMode), "zoom_in", "ズーム");
    bar->m_ButtonHistory = Switchable(add(left, -1.5f * kBandStep, BIND(bar, PushButtonHistory), "history", "履歴"));
    add(left, kBandBottom, BIND(bar, PushButtonHelp), "question", "ヘルプ");

    bar->m_ButtonPysics =
        add(right, kBandTop, BIND(bar, PushButtonPhysicsMode), "start_play", "プレイ", kPink).object();
    bar->m_ButtonStabilize = Switchable(add(right, kBandStep, BIND(bar, PushButtonTempPhysics), "drop", "おためし"));
    bar->m_ButtonCopy = Switchable(add(right, 0, BIND(bar, PushButtonDuplicate), "duplicate", "コピー"));
    bar->m_ButtonDelete = Switchable(add(right, -kBandStep, BIND(bar, PushButtonPartsDelete), "bin", "削除"));
    AddGimmickTools(root, right);
    return bar;
}

Ref<ModeScreen> BuildZoomScreen(const Stage& stage, std::shared_ptr<Texture> overview) {
    const auto [zoom, root, left, right] = AddModeScreen<ZoomModeUIManager>(stage);
    zoom->m_UICamera = stage.camera;
    AddModeHint(root, "スライダーかピンチでズーム、ドラッグで移動");

    left.Icon("zoom_out", 36, kMuted).At(kMiddle, {0, 215});
    FIELD(zoom, m_Slider) = left.VerticalSlider({}, {2, 15}).Height(380).At(kMiddle);
    left.Icon("zoom_in", 36, kMuted).At(kMiddle, {0, -215});
    // The handler is attached only after the starting value is set, so that setting it does not
    // call ChangeSliderValue while the screen is still being built.
    zoom->m_Slider->SetValue(ZoomModeUIManager::kDefaultSize);
    zoom->m_Slider->onChange = BIND(zoom, ChangeSliderValue).action;

    right.IconButton(BIND(zoom, PushBottonZoomModeEnd), "check", "完了", kPink).At(kMiddle, {0, kBandTop});
    right.IconButton(BIND(zoom, PushButtonZoomReset), "recenter", "リセット").At(kMiddle, {0, kBandTop - kBandStep});

    // Half of the 406 by 320 texture that BuildCaptureCamera creates, so the picture keeps its
    // proportions. The texture is shared with that camera, not copied, so the picture shows what
    // the camera draws.
    const Vec2 size{203, 160};
    const Box frame = root.Child("Overview", size + 12.f).At(kBottom, {ModeScreen::kFieldWidth / 2 - 130, 110});
    frame.Plate(kNight, kLine, 0.5f, 8);
    frame.Picture(size, Sprite::FromTexture(std::move(overview)));
    return zoom;
}

Ref<ModeScreen> BuildTestScreen(const Stage& stage) {
    const auto [test, root, left, right] = AddModeScreen<TempPhysicsModeUIManager>(stage);
    AddModeHint(root, "おためし中：止めると、パーツはその場所に残ります");
    right.IconButton(BIND(test, PushButtonExit), "stop", "止める", kPink).At(kMiddle, {0, kBandStep});
    return test;
}

// The root lies on kOverviewLayer, which MainCamera masks out and CaptureCamera does not, so the
// frame belongs to the small overview picture and not to the main view.
Ref<Object> BuildZoomFrame() {
    constexpr Vec2 kHalf{6.33f, ZoomGuideFrame::m_FrameHeight / 2};
    const Ref<Object> root = Object::Create("ZoomFrame");
    root->SetLayer(kOverviewLayer);
    const auto side = [&](Vec2 from, Vec2 to) {
        const auto line = Object::Create("Side", root)->Add<LineRenderer>();
        // The object stands at the side's starting point and the line's points are relative to it,
        // so moving the object moves the whole side.
        line->object()->SetLocalPosition({from, 0});
        line->points = {{0, 0}, to - from};
        line->style.width = 0.3f;
        line->SetColor(kCyan);
        return line;
    };
    side({-kHalf.x, kHalf.y}, kHalf);
    side(-kHalf, {kHalf.x, -kHalf.y});
    // Only the upright sides go into the list, left before right, and both run from top to bottom.
    // The top and bottom sides drawn above remain plain children of the root.
    root->Add<ZoomGuideFrame>()->m_LineList = {side({-kHalf.x, kHalf.y}, -kHalf), side(kHalf, {kHalf.x, -kHalf.y})};
    return root;
}

// SetUpField must come first: it makes the stage that the screens are built on and the
// PartsManager that AddGimmickTools looks up while BuildBar runs. The manager of the screens comes
// last, as it needs references to all five.
void BuildCraftScene() {
    const auto [stage, overview] = SetUpField();
    BuildGrid();
    BuildSelection(stage);

    const Ref<ModeScreen> bar = BuildBar(stage), play = BuildPhysicsScreen(stage),
                          zoom = BuildZoomScreen(stage, overview), history = BuildHistoryScreen(stage),
                          test = BuildTestScreen(stage);
    const auto screens = Object::Create("GameUIManager")->Add<GameUIManager>();
    screens->m_CraftModeUI = bar;
    screens->m_PhysicsModeUI = play;
    screens->m_ZoomModeUI = zoom;
    screens->m_HistoryModeUI = history;
    screens->m_TempPhysicsModeUI = test;
}

const RegisterScene kScene{"02_Craft", BuildCraftScene};
// Registered as a template, so no frame exists until something asks for this path.
const RegisterTemplate kZoomFrame{velmor::physics::craft::define::CraftPrefabPath::ZOOM_FRAME, BuildZoomFrame};

}  // namespace

void AddModeHint(Box root, std::string text) {
    // Below the name and arrows of a goal on the top wall, which reach 47 units down from the top of the field.
    const Box plate = root.Child("Hint", {560, 40}).At(kTop, {0, -76});
    plate.Plate(kSurface, kLine.WithAlpha(0.6f), 0, 20);
    plate.Label(std::move(text), {kSmallSize, kMuted, TextAlign::Center}).Fill({kGap, 0});
}
