/*
 * Builds the layout boxes, texts and pictures of which screens and dialogs are put together. Each
 * function makes a child area, puts components on it and returns a handle to it, so calls can be
 * chained and nested. Size is settled in two steps: Child and Wide look at the parent to decide
 * whether the new box shares a row's width, and a later Width or Height can fix it again. The
 * richer pieces, such as titles, messages and spinners, are simpler pieces that are adjusted
 * afterwards.
 */
#include "scenes/theme/box.h"

#include "app/widgets/star_gauge.h"
#include "engine/render/painter.h"

namespace theme {
namespace {

using Axis = ui::Stack::Axis;

/// Squared paper.
class Grid final : public ui::Graphic {
public:
    // Lines lie on multiples of 40 in the coordinates of `rect`, not at distances from its corner:
    // with rect.min.x at -50, ceil(-1.25) * 40 puts the first one at -40. Each is one unit thick.
    void Draw(Painter& painter, const Rect& rect) const override {
        constexpr float kCell = 40;
        const Vec2 first = glm::ceil(rect.min / kCell) * kCell;
        for (float x = first.x; x < rect.max.x; x += kCell)
            painter.FillRect({{x, rect.min.y}, {x + 1, rect.max.y}}, color);
        for (float y = first.y; y < rect.max.y; y += kCell)
            painter.FillRect({{rect.min.x, y}, {rect.max.x, y + 1}}, color);
    }
};

}  // namespace

Box Root(std::string name, Vec2 size) {
    const Box root(ui::Area::Create(std::move(name), {}, size));
    root.object()->SetLayer(kUiLayer);
    return root;
}

// Asks the direct parent only, and gives false when there is none or it has no stack. A box must
// therefore become a column or row before its children are added, or they are sized as if they
// stood free.
bool Builder::IsInStack(Axis axis) const {
    const Ref<Object> parent = object()->Parent();
    const Ref<ui::Stack> stack = parent ? parent->Get<ui::Stack>() : nullptr;
    return stack && stack->axis == axis;
}

// The glow takes its colour from `edge` but its strength from `glow`, so a clear edge still allows
// a glow. The fill is added even when it is clear, since callers keep it as a button's graphic.
Ref<ui::Image> Builder::Plate(Color fill, Color edge, float glow, float radius) const {
    const auto plate = Add<ui::Image>(FillSprite(radius), fill);
    if (glow > 0) Add<ui::Image>(GlowSprite(radius), edge.WithAlpha(glow), kGlowReach);
    if (edge.a > 0) Add<ui::Image>(EdgeSprite(radius), edge);
    return plate;
}

Ref<ui::Stack> Builder::MakeColumn(float spacing, ui::Margins padding) const {
    return Add<ui::Stack>(Axis::Column, spacing, padding);
}

Ref<ui::Stack> Builder::MakeRow(float spacing, ui::Margins padding) const {
    const auto row = Add<ui::Stack>(Axis::Row, spacing, padding);
    row->align = kMiddle;
    return row;
}

// A width of 0 means no natural width, so in a row such a box takes a share of the room; an Icon
// of 32 keeps its 32. The area gets its parent first, because IsInStack reads it.
Box Builder::Child(std::string name, Vec2 size) const {
    const Box child(ui::Area::Create(std::move(name), m_area, size));
    return size.x == 0 && child.IsInStack(Axis::Row) ? child.Flex() : child;
}

// Flexes in a row whatever the width; elsewhere `size` holds, as with the 240 of a Label.
Box Builder::Wide(std::string name, Vec2 size) const {
    const Box child = Child(std::move(name), size);
    return child.IsInStack(Axis::Row) ? child.Flex() : child;
}

Piece<ui::Stack> Builder::Column(float spacing, ui::Margins padding) const {
    const Box box = Child("Column");
    const auto column = box.MakeColumn(spacing, padding);
    // Set here and not in MakeColumn, so that a stack put on a box of fixed size, as in Stars, is
    // not told to fit its children.
    column->fitsHeight = true;
    return {box, column};
}

Piece<ui::Stack> Builder::Row(float spacing, ui::Margins padding) const {
    const Box box = Child("Row");
    const auto row = box.MakeRow(spacing, padding);
    row->fitsHeight = true;
    return {box, row};
}

Piece<ui::Stack> Builder::Card() const {
    const auto card = Column(kGap / 4, {kGap + 4, kGap - 4}).Name("Card");
    card.Plate(kRaised, kLine.WithAlpha(0.25f));
    return card;
}

Piece<ui::Stack> Builder::CaptionRow(std::string caption, float captionWidth) const {
    const auto row = Row();
    row->align = kLeft;
    // Width also sets the flex that Label got in the row to 0, so the caption keeps its width and
    // the control added next gets the rest.
    row.Label(std::move(caption)).Width(captionWidth);
    return row;
}

Box Builder::Spacer() const { return Child("Spacer").Flex(); }

Box Builder::Rule() const {
    const Box rule = Wide("Rule", {200, 1});
    rule.Add<ui::Image>(nullptr, kLine.WithAlpha(0.35f));
    return rule;
}

Piece<ui::Text> Builder::Label(std::string text, LabelStyle style) const {
    // The box is 1.4 times the text size, rounded up: size 18 gives 25.2, so 26.
    const Box box = Wide("Text", {240, std::ceil(style.size * 1.4f)});
    const auto label = box.Add<ui::Text>();
    label->text = std::move(text);
    label->color = style.color;
    label->style = {.font = style.bold ? Font::Bold() : nullptr, .size = style.size, .align = style.align};
    label->fit = ui::Text::Fit::Shrink;
    return {box, label};
}

Piece<ui::Text> Builder::Paragraph(std::string text, LabelStyle style) const {
    const auto paragraph = Label(std::move(text), style);
    paragraph->fit = ui::Text::Fit::Wrap;
    paragraph->style.lineSpacing = 1.5f;
    return paragraph;
}

Piece<ui::Text> Builder::Title(std::string text) const {
    const auto title = Label(std::move(text), {kTitleSize, kWhite, TextAlign::Center, true}).Name("Title").Height(52);
    title->verticalAlign = 1;
    title.Rule().Band(kBottom, 1);
    // At puts the middle of the accent on the bottom edge, while Band rests the rule on that edge,
    // so the accent straddles it. A radius of 1.5 is half its height and rounds the ends.
    title.Child("Accent", {72, 3}).At(kBottom).Plate(kCyan, {.a = 0}, 0, 1.5f);
    return title;
}

Piece<ui::Text> Builder::Message(std::string text) const {
    const auto message = Paragraph(std::move(text), {.align = TextAlign::Center}).Flex();
    // Flex has just created the LayoutElement, so Get finds one; without that call there might be
    // none.
    message.object()->Get<ui::LayoutElement>()->minHeight = 96;
    return message;
}

Piece<ui::Text> Builder::Heading(std::string text) const { return Label(std::move(text), {.bold = true}); }

Piece<ui::Text> Builder::Note(std::string text) const { return Paragraph(std::move(text), {kSmallSize, kMuted}); }

Piece<ui::Image> Builder::Picture(Vec2 size, std::shared_ptr<Sprite> sprite) const {
    const Box box = Child("Image", size).Width(size.x);
    const auto image = box.Add<ui::Image>(std::move(sprite));
    image->keepsShape = true;
    return {box, image};
}

Piece<ui::Image> Builder::Icon(std::string_view name, float size, Color color) const {
    const auto icon = Picture(Vec2(size), IconSprite(name)).Name("Icon");
    icon->color = color;
    return icon;
}

Box Builder::Spinner(float size) const {
    const Box spinner = Icon("spinner", size, kCyan).Name("Spinner");
    const Tween turn = tween::Turn(spinner.object(), 0, -360).Eased(ease::Linear);
    // The state names itself as the next, so it repeats. A full turn ends where it began and the
    // easing is linear, so the join does not show.
    spinner.Add<Animator>()->AddState({.name = "Turn", .seconds = 0.9f, .tweens = {turn}, .next = "Turn"});
    return spinner;
}

Piece<StarGauge> Builder::Stars(float starSize) const {
    constexpr int kStars = 5;
    const Box box = Child("Stars").Size({starSize * kStars, starSize});
    // Comes before the icons, so that they are added to a row. Size has already cleared the flex
    // that Child gives an unsized box in a row.
    box.MakeRow(0);
    const auto gauge = box.Add<StarGauge>();
    gauge->starBlank = IconSprite("star_blank");
    gauge->starHalf = IconSprite("star_half");
    gauge->starFill = IconSprite("star_fill");
    for (int i = 0; i < kStars; ++i) gauge->stars.push_back(box.Icon("star_blank", starSize, kYellow));
    return {box, gauge};
}

Box Builder::Wallpaper() const {
    // Free keeps a column or row from placing the paper, so Fill can stretch it over the whole
    // parent.
    const Box paper = Child("Wallpaper").Free().Fill();
    // The lights hang over the edges: on a paper 1280 wide the first is centred at 256 and begins
    // at -594.
    paper.area()->clips = true;
    paper.Add<ui::Image>(nullptr, kNight);
    paper.Child("Light", {1700, 1200}).At({0.2f, 0.95f}).Add<ui::Image>(HaloSprite(), Color::Hex(0x1c4fc0, 0.26f));
    paper.Child("Light", {1400, 1000}).At({0.9f, 0}).Add<ui::Image>(HaloSprite(), Color::Hex(0x8a2fc0, 0.17f));
    paper.Child("Grid").Fill().Add<Grid>()->color = kLine.WithAlpha(0.06f);
    return paper;
}

}  // namespace theme
