/*
 * Shows the theme's building blocks and the common dialogs at three screen sizes and checks that
 * their texts fit, taking a picture of each. The pieces are gathered in a gallery that stands in
 * for the settings dialog, so they are opened and laid out as a real dialog is. A second fixture
 * with a small fixed screen checks single pixels for clipping, tinting and drawing order, and the
 * glyphs of the number label.
 */
#include "scenes/theme/theme.h"

#include "app/dialogs/busy_indicators.h"
#include "app/dialogs/dialog_manager.h"
#include "app/dialogs/dialog_text_input.h"
#include "app/widgets/sprite_label.h"
#include "app/widgets/star_gauge.h"
#include "app/widgets/user_data_item.h"
#include "engine/input/pointers.h"
#include "engine/render/graphics.h"
#include "support/stage_test.h"
#include "support/text_fit.h"

namespace {

using namespace theme;

class ThemeTest : public StageTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ThemeTest() : StageTest(GetParam()) {}

    void ExpectFits(Ref<Object> root, std::string_view name) {
        Frames(20);
        Look(fmt::format("{}_{}", name, GetParam().x));
        ExpectTextsFit(root, stage.camera->PixelRect());
    }
    // The dialog is asked for only after 20 frames, so that one just started has had time to take
    // the place of the last. ExpectFits() then waits 20 more.
    void ExpectDialogFits(std::string_view name) {
        Frames(20);
        ExpectFits(DialogManager::ShowingDialog()->object(), name);
    }
};

// Adds nothing to DialogBase; it gives Panel() a dialog type to build, so that DialogManager can
// show the gallery.
struct Gallery : DialogBase {};

// Puts usable and disabled controls side by side, since both looks have to fit. EveryPieceFits
// finds the first field by its text and the list by the name "Dropdown", so a change here must be
// made there too.
void AddForm(const Builder& column) {
    const auto card = column.Card();
    card.Heading("パーツの設定");
    card.Note("動かないパーツには重さは影響しません。");
    card.SliderRow("重さ", {}, {1, 100, 1}).slider->SetValue(40);
    card.SliderRow("弾みやすさ", {}, {}).slider->SetEnabled(false);
    const auto toggles = card.Row();
    toggles.Toggle({}, "左右反転")->SetOn(true);
    toggles.Toggle({}, "上下反転");
    toggles.Toggle({}, "初期値")->SetEnabled(false);
    column.Card().CaptionRow("動き方").Dropdown({}, {"動かせる", "動かない", "回転", "動く", "拡縮", "破裂"});
    column.Field("タイトルを入力", 20);
    column.Field("", 200, 3)->SetValue("線を描いて、ボールをゴールまで運びましょう。Draw a line and let it fall!");
    UserDataItem::LoadPrefab(column.area(), "公開したクラフト", "12", "個");
}

Ref<Object> BuildGallery() {
    auto [gallery, panel] = Panel<Gallery>("見本");
    const Box page = panel.Child("Page").Fill({kPadding, kHeaderHeight + kGap, kPadding, kGap});
    // The form and the side column share the row's width 3 to 2. The form scrolls, as it may be
    // taller than its 540 units.
    page.MakeRow();
    AddForm(Box(page.ScrollList().Flex(3).Height(540)->content));

    const auto side = page.Column().Flex(2);
    const auto tabs = side.Row(8);
    tabs.Tab({}, "クラフト", "star_blank").object()->Get<Animator>()->SetBool("IsSelect", true);
    tabs.Tab({}, "ヘルプ", "check");
    tabs.Tab({}, "お知らせ");
    const auto bar = side.Row();
    bar.IconButton({}, "back", "もどる");
    bar.IconButton({}, "check", "プレイ", kPink);
    bar.IconButton({}, "close", "");
    bar.IconButton({}, "back", "やり直す")->SetEnabled(false);
    side.Buttons({{}, "やめる"}, {{}, "保存する"});
    const auto states = side.Row();
    const auto greyed = states.MainButton({}, "灰色");
    ShowUsable(greyed, greyed.Caption(), false);
    states.ApplyButton({}, "OK");
    // The name is what the test aims the pointer at to show the hovered look.
    states.Button({"Hovered"}, "ホバー");
    const auto marks = side.Row();
    marks.Stars()->SetLevel(2.5f);
    marks.Spinner();
    marks.VerticalSlider({}, {}).Height(150)->SetValue(0.3f);
    return gallery->object();
}

TEST_P(ThemeTest, EveryPieceFits) {
    // StartSettings() loads this path and so gets the gallery. The template is given the function
    // itself, which builds the objects when they are needed.
    Resources::Override("Prefab/Dialog/SettingsUI", std::make_shared<ObjectTemplate>(BuildGallery));
    DialogManager::StartSettings();
    Pointers::Hover(driver->Aim("Hovered"));
    driver->Tap(Showing("タイトルを入力"));
    TextInput::Type("ころころ");
    TextInput::Compose("めいろ", 3);
    ExpectDialogFits("gallery");
    driver->Tap("Dropdown");
    ExpectDialogFits("dropdown");
}

TEST_P(ThemeTest, EveryCommonDialogFits) {
    DialogManager::StartDialogCommon("保存しました。", {}, "とじる");
    ExpectDialogFits("message");
    const std::string message =
        "通信に失敗しました。\n電波の良いところで、もう一度お試しください。続けて失敗するときは、しばらく時間をおいてく"
        "ださい。\n\n(10002)";
    // Has two labelled choices with handlers, where the message above has a single label. The long
    // text tests both its own line breaks and wrapping.
    DialogManager::StartDialogCommon(message, {}, "", [] {}, "更新する", [] {}, "後で");
    ExpectDialogFits("question");
    DialogManager::StartConnectting();
    ExpectDialogFits("connecting");
    DialogManager::StartLoading();
    ExpectDialogFits("loading");
    DialogManager::StartDownLoading();
    driver->Wait("UIDownloading")->Get<UIDownloading>()->ShowProgress(0.42f);
    ExpectDialogFits("downloading");
}

TEST_P(ThemeTest, TextInputFits) {
    DialogTextInput::StartDialog(stage.root.area(), "ここまで運ぼう\nGOAL!");
    ExpectFits(DialogTextInput::Instance()->object(), "text_input");
}

TEST_P(ThemeTest, CanvasIs640HighAndLiesInTheCamerasWorld) {
    const Vec2 size = stage.root.area()->Size();
    EXPECT_EQ(size.y, 640);
    // The width follows the screen's shape but is at least 960. 1280x720 gives 1137.8 and
    // 2160x1080 gives 1280, while 1024x768 would give 853.3 and is raised to 960.
    EXPECT_NEAR(size.x, std::max(960.0f, 640.0f * GetParam().x / GetParam().y), 0.1f);
    const Vec3 position = stage.root.Child("Dot").At(kMiddle, {128, -64}).object()->Position();
    // Agrees with 64 canvas units to one world unit around (-20, 0): 128 / 64 - 20 = -18 and -64 /
    // 64 = -1.
    EXPECT_EQ(Vec2(position), Vec2(-18, -1));
}

// Pictures are named by width alone, so a further size needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Screens, ThemeTest,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2160, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

class ThemeDrawingTest : public StageTest {
protected:
    // At this size the canvas is 960 by 640, so a pixel covers two units and the middle is at
    // (240, 160).
    ThemeDrawingTest() : StageTest({480, 320}, Behind::World) {}
};

TEST_F(ThemeDrawingTest, CanvasClipsTintsAndDrawsFloatingAreasLast) {
    const Box window = stage.root.Child("Window", {100, 100});
    window.area()->clips = true;
    window.area()->tint = {1, 0, 0, 1};
    window.Child("Large", {400, 400}).Add<ui::Image>();
    const Box floating = window.Child("Floating", {40, 40}).At(kMiddle, {200, 0});
    floating.Add<ui::Image>();
    floating.area()->floats = true;
    stage.root.Child("Later", {100, 100}).At(kMiddle, {200, 0}).Add<ui::Image>(nullptr, Color{0, 0, 1, 1});

    const Bitmap screen = Graphics::Screenshot();
    EXPECT_EQ(screen.At(240, 160), (Pixel{255, 0, 0, 255}));
    // The window reaches 25 pixels from the middle. Unclipped, the large image would reach 100 and
    // cover this point, 40 to the left.
    EXPECT_EQ(screen.At(200, 160), (Pixel{0, 0, 0, 255}));
    // The floating area is centred 100 pixels to the right. It is red by the window's tint,
    // escapes its clipping and lies over the blue image, although that was added later.
    EXPECT_EQ(screen.At(340, 160), (Pixel{255, 0, 0, 255}));
    // Lies 20 pixels off the centre of both, beyond the floating area's 10 but within the blue
    // image's 25.
    EXPECT_EQ(screen.At(340, 180), (Pixel{0, 0, 255, 255}));
}

TEST_F(ThemeDrawingTest, ShipsTwelveGlyphs) {
    const Ref<Object> label = Object::Create("Label", stage.camera->object());
    label->SetLayer(kUiLayer);
    label->SetLocalScale(Vec3(4));
    const auto digits = label->Add<SpriteLabel>();
    digits->align = SpriteLabel::Align::Center;
    digits->useSign = true;
    // Holds each of the ten digits once, so that the picture shows them all.
    digits->SetValue(1234567890);
    Frames();
    Look("digits");
    EXPECT_EQ(Resources::LoadAll(SpriteLabel::kDigits, IsA<Sprite>).size(), 12u);
}

}  // namespace
