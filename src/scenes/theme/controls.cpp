/*
 * Builds the controls that hold a value or a choice, and the scrolling list. Each builder adds the
 * control's component to a box, makes child boxes for its visible parts and hands those to the
 * component, which works them from then on. Of each Handler only the action is used. The drop-down
 * differs in that it is given two functions, MakeOptionList and MakeOptionRow, to build its list
 * with.
 */
#include "scenes/theme/box.h"
#include "scenes/theme/highlight.h"

namespace theme {
namespace {

constexpr float kKnob = 26, kTrack = 6;
constexpr float kFieldRadius = 8, kFieldInset = 14;
// Width kept for the scroll bar. It is the viewport's right margin, the strip's width and the
// right margin of an option's plate, so the three stay in step.
constexpr float kBarRoom = 16;

/// The dark well of a field, drop-down or check box.
void Sink(Ref<ui::Control> control, const Builder& plate) {
    // The plate has no edge of its own; the Highlight below draws one, at 0.6 when at rest.
    plate.Plate(kSunken, {.a = 0}, 0, kFieldRadius);
    const auto highlight = Highlight::Attach(control, plate, kFieldRadius);
    highlight->restingGlow = 0;
    highlight->restingEdge = 0.6f;
    highlight->flash = 0.05f;
}

Piece<ui::Slider> MakeSlider(const Box& box, bool vertical, Handler onChange, SliderRange range) {
    const auto slider = box.Add<ui::Slider>();
    // Half a knob is left free at each end, so that a knob centred on an end of the track stays
    // inside the box: in a width of 280 the track runs from 13 to 267.
    const Box track = box.Child("Track").Fill(vertical ? ui::Margins(0, kKnob / 2) : ui::Margins(kKnob / 2, 0));
    const auto addBar = [&](const char* name, Color color) {
        const Box bar = track.Child(name, Vec2(kTrack));
        bar.area()->SetAnchors(vertical ? kBottom : kLeft, vertical ? kTop : kRight);
        bar.Plate(color, {.a = 0}, 0, kTrack / 2);
        return bar.area();
    };
    addBar("Rail", kLine.WithAlpha(0.3f));
    slider->fill = addBar("Fill", kCyan);

    const Box handle = track.Child("Handle", Vec2(kKnob + kGap));
    const Box knob = handle.Child("Knob", Vec2(kKnob));
    knob.Plate(kSurface, {.a = 0}, 0, kKnob / 2);
    Highlight::Attach(slider, knob, kKnob / 2)->restingGlow = 0.6f;
    knob.Child("Dot", Vec2(12)).Plate(kWhite, {.a = 0}, 0, 6);

    slider->handle = handle.area();
    slider->vertical = vertical;
    slider->step = range.step;
    slider->SetRange(range.min, range.max);
    // Set after SetRange, so that preparing the slider cannot call the handler.
    slider->onChange = std::move(onChange.action);
    return {box, slider};
}

Ref<ui::ScrollView> MakeOptionList(Ref<ui::Area> parent) {
    const auto list = Box(parent).ScrollList(0);
    list.Plate(Mix(kSurface, kLine, 0.12f), kCyan, 0.5f, kFieldRadius);
    // The parent of the content is the viewport. Filling it without margins takes back the room
    // that ScrollList left for the bar, so rows reach the full width and MakeOptionRow keeps its
    // plate clear of the bar instead.
    list->content->Parent()->Fill();
    return list;
}

Ref<ui::Button> MakeOptionRow(Ref<ui::Area> content, const std::string& text, bool chosen) {
    const Box row = Box(content).Child("Option");
    const auto button = row.Add<ui::Button>();
    const Box plate = row.Child("Plate").Fill({6, 5, kBarRoom, 5});
    // An option that is not chosen gets a clear plate, as the button still needs a graphic.
    button->graphic = plate.Plate(kCyan.WithAlpha(chosen ? 0.16f : 0), {.a = 0}, 0, kFieldRadius);
    const auto highlight = Highlight::Attach(button, plate, kFieldRadius);
    highlight->restingGlow = highlight->restingEdge = 0;
    // The wider margin makes room for the check mark: 22 wide and centred 18 from the right, it
    // reaches 29 inwards, which leaves 5 before the text.
    plate.Label(text, {.color = chosen ? kCyan : kWhite}).Fill({8, 0, chosen ? 34.0f : 8.0f, 0});
    if (chosen) plate.Icon("check", 22, kCyan).At(kRight, {-18, 0});
    return button;
}

}  // namespace

Piece<ui::Toggle> Builder::Toggle(Handler onChange, std::string caption) const {
    constexpr float kSquare = 32;
    const Box box = Wide("Toggle", {200, kRowHeight - 8});
    const auto toggle = box.Add<ui::Toggle>();
    const Box square = box.Child("Square", Vec2(kSquare)).Dock(kLeft);
    // The highlight follows the toggle, which is the whole box, but its light is drawn on the
    // square only.
    Sink(toggle, square);
    // Hidden to begin with; the toggle gets this object as its mark.
    const Box mark = square.Child("Mark").Fill().Hide();
    mark.Plate(kCyan, kCyan, 0.6f, kFieldRadius);
    mark.Icon("check", 28, kNight);
    box.Label(std::move(caption)).Name("Caption").Fill({kSquare + 12, 0, 0, 0});
    toggle->mark = mark.object();
    toggle->onChange = std::move(onChange.action);
    return {box, toggle};
}

Piece<ui::Slider> Builder::Slider(Handler onChange, SliderRange range) const {
    return MakeSlider(Wide("Slider", {280, kRowHeight - 8}), false, std::move(onChange), range);
}

Piece<ui::Slider> Builder::VerticalSlider(Handler onChange, SliderRange range) const {
    return MakeSlider(Child("Slider", {kRowHeight, 280}), true, std::move(onChange), range);
}

SliderLine Builder::SliderRow(std::string caption, Handler onChange, SliderRange range) const {
    const auto row = CaptionRow(std::move(caption));
    const auto slider = row.Slider(std::move(onChange), range);
    // The slider already has its range, so the text starts with its real value. Caption and value
    // have fixed widths, and the slider takes what is left between them.
    return {row, slider,
            row.Label(fmt::to_string(slider->Value()), {kBodySize, kCyan, TextAlign::Right, true}).Width(68)};
}

Piece<ui::Dropdown> Builder::Dropdown(Handler onChange, std::vector<std::string> options) const {
    const Box box = Wide("Dropdown", {280, kRowHeight});
    const auto dropdown = box.Add<ui::Dropdown>();
    Sink(dropdown, box);
    // The 44 on the right clears the chevron, which is 24 wide, centred 24 from the edge, and so
    // reaches 36 inwards.
    dropdown->caption = box.Label("").Name("Caption").Fill({kFieldInset, 0, 44, 0});
    box.Icon("chevron_down", 24, kCyan).At(kRight, {-24, 0});
    dropdown->makeList = MakeOptionList;
    dropdown->makeRow = MakeOptionRow;
    dropdown->SetOptions(std::move(options));
    // Comes after SetOptions, so that filling in the options cannot call the handler.
    dropdown->onChange = std::move(onChange.action);
    return {box, dropdown};
}

Piece<ui::TextField> Builder::Field(std::string placeholder, size_t limit, int lines) const {
    constexpr float kEnds = 10;
    const float lineHeight = kBodySize * TextStyle().lineSpacing;
    const Assembly wiredFirst;
    // With several lines, the viewport's margins add up to kRowHeight - lineHeight, which leaves
    // exactly lines * lineHeight: for 3 lines, kRowHeight + 2 * lineHeight less the margins is 3 *
    // lineHeight. `lines` must be at least 1.
    const Box box = Wide("Field", {360, kRowHeight + lineHeight * static_cast<float>(lines - 1)});
    const auto field = box.Add<ui::TextField>();
    Sink(field, box);
    // A multi-line viewport holds whole lines, so that a field scrolled down shows no sliver of the line above.
    const Box viewport = box.Child("Viewport").Fill({kFieldInset, lines > 1 ? (kRowHeight - lineHeight) / 2 : kEnds});
    viewport.area()->clips = true;
    field->label = viewport.Label("").Fill();
    const auto hint = viewport.Label(std::move(placeholder), {.color = kMuted.WithAlpha(0.55f)}).Name("Placeholder");
    // In a multi-line field the hint keeps to the first line instead of filling the viewport.
    field->placeholder = (lines > 1 ? hint.Band(kTop, lineHeight) : hint.Fill()).object();
    field->limit = limit;
    field->multiline = lines > 1;
    field->caretColor = kCyan;
    return {box, field};
}

Piece<ui::ScrollView> Builder::ScrollList(float spacing, ui::Margins padding) const {
    const Box box = Wide("List", {400, 240});
    // Wide has seen to rows; in a column the list takes the height that is left.
    if (box.IsInStack(ui::Stack::Axis::Column)) box.Flex();
    const auto view = box.Add<ui::ScrollView>();
    const Box viewport = box.Child("Viewport").Fill({0, 0, kBarRoom, 0});
    viewport.area()->clips = true;
    // Band must come before MakeColumn: it stops a stack on the object from fitting its height,
    // which would leave the content at height 0.
    const Box content = viewport.Child("Content").Band(kTop, 0);
    content.MakeColumn(spacing, padding)->fitsHeight = true;
    view->content = content.area();

    const Box strip = box.Child("Scrollbar");
    strip.area()->SetAnchors(kBottomRight, kTopRight);
    // Sized after the anchors are set, from the height the box has now. The strip is 16 wide, so
    // an offset of -8 puts its outer side on the box's right edge.
    strip.area()->SetSize({kBarRoom, box.area()->Size().y - kGap / 2});
    strip.area()->SetAnchoredX(-kBarRoom / 2);
    view->bar = strip.Add<ui::ScrollBar>();
    view->bar->view = view;
    const Box thumb = strip.Child("Thumb", Vec2(kTrack));
    thumb.Plate(kCyan.WithAlpha(0.6f), {.a = 0}, 0, kTrack / 2);
    view->bar->thumb = thumb.area();
    return {box, view};
}

}  // namespace theme
