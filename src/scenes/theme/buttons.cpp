/*
 * Makes the buttons of the theme: plain, main, icon and tab. Each puts a ui::Button on a box,
 * binds the handler, gives it a plate as its graphic and attaches a Highlight that answers to the
 * pointer. Text and icon buttons share DressButton, while a tab builds its own layers. Apply
 * buttons and tabs also carry an Animator, whose boolean is set from outside to change their look.
 */
#include "scenes/theme/box.h"
#include "scenes/theme/highlight.h"

namespace theme {
namespace {

constexpr float kSwitchSeconds = 0.12f;
constexpr Vec2 kButtonSize{200, kButtonHeight};
constexpr float kDialogButtonWidth = 260;

/// An animator that goes between two looks by a boolean, and starts in the first.
void AddSwitch(const Builder& box, const std::string& flag, std::vector<Tween> off, std::vector<Tween> on) {
    const auto animator = box.Add<Animator>();
    // Takes no time, so the first look is there at once instead of fading in. `off` is copied here
    // because the last state needs it again.
    animator->AddState({"Initial", 0, off});
    animator->AddState({"On", kSwitchSeconds, std::move(on)});
    animator->AddState({"Off", kSwitchSeconds, std::move(off)});
    animator->OnBool(flag, true, "On");
    // Tied to the state "On", so that a flag which is still false does not lead out of "Initial".
    animator->OnBool(flag, false, "Off", "On");
}

Piece<ui::Text> AddCaption(const Builder& button, std::string caption, float size = kBodySize) {
    return button.Label(std::move(caption), {size, kWhite, TextAlign::Center, true}).Name("Caption");
}

// An empty handler name leaves the object's own name as it was.
void Bind(ui::Button& button, Handler handler) {
    if (!handler.name.empty()) button.object()->SetName(std::move(handler.name));
    button.onClick = std::move(handler.action);
}

Piece<ui::Button> MakeTextButton(const Box& box, Handler handler, std::string caption, Color color) {
    const auto button = box.Add<ui::Button>();
    DressButton(button, std::move(handler), color);
    AddCaption(box, std::move(caption)).Fill({10, 0});
    return {box, button};
}

}  // namespace

void DressButton(Ref<ui::Button> button, Handler handler, Color color) {
    const Box box(button->area());
    Bind(*button, std::move(handler));
    // Pink marks a main button: it gets the solid usable colour, a resting glow and, in
    // DressIconButton, a white icon. Other colours give only a faint tint.
    button->graphic = box.Plate(color == kPink ? kUsableButtonColor : color.WithAlpha(0.12f));
    const auto highlight = Highlight::Attach(button, box);
    // The highlight reads the plate's colour anew at each update, so a change to the graphic's
    // colour carries over to the light around it.
    highlight->colorSource = button->graphic;
    if (color == kPink) highlight->restingGlow = 0.55f;
}

void DressIconButton(Ref<ui::Button> button, Handler handler, std::string_view icon, std::string caption, Color color) {
    const Box box(button->area());
    DressButton(button, std::move(handler), color);
    // With a caption the icon moves up by 9 to clear the text band, which is 18 high and starts 5
    // above the bottom.
    box.Icon(icon, 36, Mix(color, kWhite, color == kPink ? 1 : 0.55f)).At(kMiddle, {0, caption.empty() ? 0 : 9});
    if (!caption.empty()) AddCaption(box, std::move(caption), kCaptionSize).Band(kBottom, 18, 5, 5);
}

Piece<ui::Button> Builder::Button(Handler handler, std::string caption) const {
    return MakeTextButton(Wide("Button", kButtonSize), std::move(handler), std::move(caption), kCyan);
}

Piece<ui::Button> Builder::MainButton(Handler handler, std::string caption) const {
    return MakeTextButton(Wide("Button", kButtonSize), std::move(handler), std::move(caption), kPink);
}

// Both buttons are Wide and so share the row equally. The row itself is not returned; it can be
// reached as the parent of the main button.
Piece<ui::Button> Builder::Buttons(Choice other, Choice main) const {
    const auto row = Row(kGap + 4).Name("Buttons");
    row.Button(std::move(other.handler), std::move(other.caption));
    return row.MainButton(std::move(main.handler), std::move(main.caption));
}

Piece<ui::Button> Builder::Buttons(Choice only) const {
    return MainButton(std::move(only.handler), std::move(only.caption)).Width(kDialogButtonWidth);
}

Piece<ui::Button> Builder::ApplyButton(Handler handler, std::string caption) const {
    constexpr float kDull = 0.3f;
    const auto button = MainButton(std::move(handler), std::move(caption));
    // The dull look is passed first, so the button starts at 0.3 and rises to 1 when the flag is
    // set.
    AddSwitch(button, "IsUpdate", {tween::Fade(button.object(), 1, kDull)}, {tween::Fade(button.object(), kDull, 1)});
    return button;
}

Piece<ui::Button> Builder::IconButton(Handler handler, std::string_view icon, std::string caption, Color color) const {
    const Box box = Child("Button", Vec2(kIconButtonSize)).Width(kIconButtonSize);
    const auto button = box.Add<ui::Button>();
    DressIconButton(button, std::move(handler), icon, std::move(caption), color);
    return {box, button};
}

Piece<ui::Button> Builder::Tab(Handler handler, std::string caption, std::string_view icon) const {
    const Box box = Wide("Tab", {160, icon.empty() ? kRowHeight : kHeaderHeight});
    const auto button = box.Add<ui::Button>();
    Bind(*button, std::move(handler));
    button->graphic = box.Plate(kRaised);
    // No colorSource is given, so the highlight shines in kCyan and not in the raised colour of
    // the plate.
    const auto highlight = Highlight::Attach(button, box);
    highlight->restingGlow = 0;
    highlight->restingEdge = 0.2f;

    // Lit and Face are separate objects, so that the switch can fade the one while it tints the
    // other, icon and caption together.
    const Box lit = box.Child("Lit").Fill();
    lit.Plate(kCyan.WithAlpha(0.22f), kCyan, 0.6f);
    const Box face = box.Child("Face").Fill();
    if (icon.empty()) {
        AddCaption(face, std::move(caption), 20).Fill({8, 0});
    } else {
        face.Icon(icon).At(kMiddle, {0, 10});
        AddCaption(face, std::move(caption), kCaptionSize + 1).Band(kBottom, 20, 4, 4);
    }
    AddSwitch(box, "IsSelect", {tween::Fade(lit.object(), 1, 0), tween::Tint(face.object(), kWhite, kMuted)},
              {tween::Fade(lit.object(), 0, 1), tween::Tint(face.object(), kMuted, kWhite)});
    return {box, button};
}

}  // namespace theme
