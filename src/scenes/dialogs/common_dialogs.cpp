/*
 * Builds the templates of the dialogs and indicators that the whole app shares: a message with up
 * to three answers, two small busy indicators, a download panel with a progress bar, and a text
 * editor with a live preview. Each builder lays out the boxes, stores the ones that change in the
 * fields of the dialog's component and binds the buttons to its methods. The constants at the end
 * register the builders by path, so a dialog is made by instantiating its path.
 */
#include "app/dialogs/busy_indicators.h"
#include "app/dialogs/dialog_common.h"
#include "app/dialogs/dialog_text_input.h"
#include "craft/resource_paths.h"
#include "scenes/theme/theme.h"

namespace {

using namespace theme;
using velmor::physics::craft::define::DialogPrefabPath;

Ref<Object> BuildCommon() {
    auto [dialog, panel] = Dialog<DialogCommon>({660, 0});
    // The message and the three captions are blank in the template, so they have to be set each
    // time the dialog is used.
    FIELD(dialog, m_Text) = panel.Message("");
    const auto buttons = panel.Row(kGap + 4);
    dialog->m_ButtonNo = buttons.Button(BIND(dialog, PushButtonNo), "");
    dialog->m_ButtonYes = buttons.MainButton(BIND(dialog, PushButtonYes), "");
    dialog->m_ButtonOk = buttons.MainButton(BIND(dialog, PushButtonOk), "").Width(260);
    return dialog->object();
}

// Builds a pill with a spinner and a caption. The component's type is the template argument, so
// indicators that differ in class and wording share one layout.
template <class Indicator>
Ref<Object> BuildIndicator(std::string caption) {
    const Box root = Root(ClassName(typeid(Indicator)), {250, 76});
    // The radius is half the height of 76, which makes the ends round.
    root.Plate(kSurface, kLine, 0.7f, 38);
    root.Spinner().At(kLeft, {42, 0});
    // The left margin of 68 keeps the caption clear of the spinner, which is centred at 42. That
    // leaves 250 - 68 - 24 = 158 for the text.
    root.Label(std::move(caption), {.align = TextAlign::Center}).Fill({68, 0, 24, 0});
    return AddAnimated<Indicator>(root, nullptr)->object();
}

Ref<Object> BuildDownloading() {
    // The sizes are worked out from the bar outwards: the full bar plus an inset on both sides
    // gives the frame, and the frame plus the padding on both sides gives the panel. A change to
    // kFullBar carries through to both.
    const Vec2 frameSize = UIDownloading::kFullBar + 2 * UIDownloading::kBarInset;
    const Box panel = DressDialog(Root("UIDownloading"), {frameSize.x + 2 * kPadding, 0});
    const auto dialog = AddAnimated<UIDownloading>(panel, nullptr);
    const auto captions = panel.Row();
    captions.Spinner(32);
    FIELD(dialog, m_DownloadingText) = captions.Label("");
    FIELD(dialog, m_ProgressText) = captions.Label("", {kTitleSize, kCyan, TextAlign::Right, true});

    const Box frame = panel.Child("Frame", frameSize);
    frame.Plate(kSunken, kLine.WithAlpha(0.5f), 0, frameSize.y / 2);
    // Anchored at its left end, so a change of width moves the right end.
    const Box bar = frame.Child("Bar").At(kLeft);
    bar.Plate(kCyan, {.a = 0}, 0, UIDownloading::kFullBar.y / 2);
    FIELD(dialog, m_ProgressBar) = bar;
    // Comes after the texts and the bar are stored, so that it has them to work on, and puts the
    // template at zero progress.
    dialog->ShowProgress(0);
    return dialog->object();
}

Ref<Object> BuildTextInput() {
    constexpr size_t kLongestText = 200;
    // Fills the canvas, takes the presses and paints a plain background, so that what lies behind
    // is neither seen nor pressed while the text is edited.
    const Box root = Root("DialogTextInput").Fill();
    root.area()->solid = true;
    root.Add<ui::Image>(nullptr, kSunken);
    const Box panel = DressDialog(root.Child("Frame"), {660, 0});
    const auto dialog = AddAnimated<DialogTextInput>(root, panel.object());

    panel.Title("テキストの編集");
    FIELD(dialog, m_InputField) = panel.Field("テキストを入力", kLongestText, 3);
    // Each change of the text goes to the dialog, which holds both the input field and the
    // preview's text.
    dialog->m_InputField->onChange = BIND(dialog, InputValueChange).action;
    const Box preview = panel.Child("Preview", {0, 140});
    preview.Plate(kRaised);
    preview.Label("プレビュー", {kCaptionSize, kMuted}).Dock(kTopLeft, {12, -6});
    const Box window = preview.Child("Window").Fill({kGap, 26, kGap, 8});
    // Cuts off whatever would reach beyond the preview's window.
    window.area()->clips = true;
    FIELD(dialog, m_TextField) = window.Label("", {26, kWhite, TextAlign::Center}).Fill();
    // The sign keeps its lines in the field, so the preview shows them whole, in smaller type when they are many.
    dialog->m_TextField->fit = ui::Text::Fit::Scale;
    panel.Buttons({BIND(dialog, PushButtonCansel), "キャンセル"}, {BIND(dialog, PushButtonOK), "OK"});
    return root.object();
}

const RegisterTemplate kCommon{DialogPrefabPath::DIALOG_COMMON, BuildCommon};
// The builder needs a caption, while a template is built without arguments, so a lambda supplies
// it.
const RegisterTemplate kConnecting{DialogPrefabPath::UI_CONNECTING,
                                   [] { return BuildIndicator<UIConnecting>("通信中…"); }};
const RegisterTemplate kLoading{DialogPrefabPath::UI_LOADING, [] { return BuildIndicator<UILoading>("読み込み中…"); }};
const RegisterTemplate kDownloading{DialogPrefabPath::UI_DOWNLOADING, BuildDownloading};
const RegisterTemplate kTextInput{DialogPrefabPath::DIALOG_TEXT_INPUT, BuildTextInput};

}  // namespace
