#pragma once

#include "engine/ui/animator.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "scenes/theme/look.h"

class StarGauge;

namespace theme {

/// What a control calls, and the name that a button takes from it. BIND makes one.
struct Handler {
    std::string name;
    Action action;
};

struct Choice {
    Handler handler;
    std::string caption;
};

struct SliderRange {
    float min = 0, max = 1;
    /// 0 for any value.
    float step = 0;
};

struct LabelStyle {
    float size = kBodySize;
    Color color = kWhite;
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

/// The ways to place a piece. Each returns the piece, so they chain. A column or row places its children itself, and
/// heeds only their sizes, Flex and Free; elsewhere a piece starts in the middle of its parent.
template <class Self>
class Placement {
public:
    /// Its middle lies at `offset` from that place of the parent.
    Self At(Vec2 place, Vec2 offset = Vec2(0)) const { return Pin(place, kMiddle, offset); }
    /// Its own such place lies there: Dock(kTopLeft, {8, -8}) is inside the corner.
    Self Dock(Vec2 place, Vec2 offset = Vec2(0)) const { return Pin(place, place, offset); }
    Self Fill(ui::Margins margins = {}) const {
        return Do([&](ui::Area& area) {
            area.Fill(margins);
            StopFitting();
        });
    }
    /// A band of this height across the parent, `y` from kTop, kMiddle or kBottom.
    Self Band(Vec2 place, float height, float y = 0, float sideMargins = 0) const {
        return Do([&](ui::Area& area) {
            area.SetPivot(place);
            area.Fill({sideMargins, 0});
            area.SetAnchors({0, place.y}, {1, place.y});
            area.SetHeight(height);
            area.SetAnchoredY(y);
            StopFitting();
        });
    }
    Self Size(Vec2 size) const { return Width(size.x).Height(size.y); }
    Self Width(float width) const {
        return Do([&](ui::Area& area) {
            area.SetWidth(width);
            Wish().preferredWidth = width;
            if (IsIn(ui::Stack::Axis::Row)) Wish().flex = 0;
        });
    }
    /// Its own height from now on, which code may change, whatever it holds.
    Self Height(float height) const {
        return Do([&](ui::Area& area) {
            area.SetHeight(height);
            StopFitting();
            if (area.object()->Get<ui::Text>()) Wish().preferredHeight = height;
            if (IsIn(ui::Stack::Axis::Column)) Wish().flex = 0;
        });
    }
    /// Takes a share of the room that is left along its column or row.
    Self Flex(float share = 1) const {
        return Do([&](ui::Area&) {
            Wish().flex = share;
            if (IsIn(ui::Stack::Axis::Column)) StopFitting();
        });
    }
    /// Leaves the column or row it is in, to be placed by hand.
    Self Free() const {
        return Do([&](ui::Area&) { Wish().ignored = true; });
    }
    Self Name(std::string name) const {
        return Do([&](ui::Area& area) { area.object()->SetName(std::move(name)); });
    }
    Self Hide() const {
        return Do([](ui::Area& area) { area.object()->SetActive(false); });
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    ui::LayoutElement& Wish() const { return *self().object()->template GetOrAdd<ui::LayoutElement>(); }
    bool IsIn(ui::Stack::Axis axis) const { return self().IsInStack(axis); }
    void StopFitting() const {
        if (const auto stack = self().object()->template Get<ui::Stack>()) stack->fitsHeight = false;
    }
    Self Pin(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
        return Do([&](ui::Area& area) {
            const Vec2 size = area.Size();
            area.SetAnchor(anchor);
            area.SetPivot(pivot);
            area.SetSize(size);
            area.SetAnchoredPosition(offset);
        });
    }
    template <class Change>
    Self Do(Change change) const {
        change(*self().area());
        return self();
    }
};

template <class T>
class Piece;
class Box;
struct SliderLine;

/// A UI object while it is being built, and the pieces that can be added to it. In a row, labels, plain boxes and
/// controls without a natural width share the room unless given a Width.
class Builder {
public:
    explicit Builder(Ref<ui::Area> area) : m_area(area) {}

    Ref<ui::Area> area() const { return m_area; }
    Ref<Object> object() const { return m_area->object(); }
    bool IsInStack(ui::Stack::Axis axis) const;

    /// Puts a component on this object.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const {
        return object()->Add<T>(std::forward<Args>(args)...);
    }
    /// Draws a rounded plate on this object, behind its children; a clear `edge` or `glow` is left out. Gives the fill.
    Ref<ui::Image> Plate(Color fill, Color edge = {.a = 0}, float glow = 0, float radius = kRadius) const;
    /// Makes this object a column or row, of its own height.
    Ref<ui::Stack> MakeColumn(float spacing = kGap, ui::Margins padding = {}) const;
    Ref<ui::Stack> MakeRow(float spacing = kGap, ui::Margins padding = {}) const;

    Box Child(std::string name, Vec2 size = Vec2(0)) const;
    /// As high as their children, until Height, Fill, Band or a Flex in a column says otherwise.
    Piece<ui::Stack> Column(float spacing = kGap, ui::Margins padding = {}) const;
    Piece<ui::Stack> Row(float spacing = kGap, ui::Margins padding = {}) const;
    /// A column on a faint plate, to group what belongs together.
    Piece<ui::Stack> Card() const;
    /// A row that starts with a caption; add a control to it.
    Piece<ui::Stack> CaptionRow(std::string caption, float captionWidth = 180) const;
    Box Spacer() const;
    Box Rule() const;

    /// One line, which shrinks to fit.
    Piece<ui::Text> Label(std::string text, LabelStyle style = {}) const;
    /// Wraps, and in a column is as high as its lines.
    Piece<ui::Text> Paragraph(std::string text, LabelStyle style = {}) const;
    /// A dialog's title, with a rule below it.
    Piece<ui::Text> Title(std::string text) const;
    /// A dialog's centred text, which takes the height that is left.
    Piece<ui::Text> Message(std::string text) const;
    Piece<ui::Text> Heading(std::string text) const;
    Piece<ui::Text> Note(std::string text) const;

    /// Without a sprite it is a white rectangle.
    Piece<ui::Image> Picture(Vec2 size, std::shared_ptr<Sprite> sprite = {}) const;
    Piece<ui::Image> Icon(std::string_view name, float size = 32, Color color = kWhite) const;
    /// The turning mark for whatever is loading.
    Box Spinner(float size = 40) const;
    Piece<StarGauge> Stars(float starSize = 24) const;
    /// The background of a screen: it fills this object.
    Box Wallpaper() const;

    Piece<ui::Button> Button(Handler handler, std::string caption) const;
    Piece<ui::Button> MainButton(Handler handler, std::string caption) const;
    /// A dialog's last row: the main action on the right. Gives the main button.
    Piece<ui::Button> Buttons(Choice other, Choice main) const;
    Piece<ui::Button> Buttons(Choice only) const;
    /// A main button that is dull until the boolean "IsUpdate" of its Animator is set.
    Piece<ui::Button> ApplyButton(Handler handler, std::string caption) const;
    /// A square button for a bar. Without a caption the icon has it to itself.
    Piece<ui::Button> IconButton(Handler handler, std::string_view icon, std::string caption,
                                 Color color = kCyan) const;
    /// Lit while the boolean "IsSelect" of its Animator is set.
    Piece<ui::Button> Tab(Handler handler, std::string caption, std::string_view icon = {}) const;

    Piece<ui::Toggle> Toggle(Handler onChange, std::string caption) const;
    Piece<ui::Slider> Slider(Handler onChange, SliderRange range) const;
    Piece<ui::Slider> VerticalSlider(Handler onChange, SliderRange range) const;
    /// A caption, a slider and a text for its value, which the handler is to write.
    SliderLine SliderRow(std::string caption, Handler onChange, SliderRange range) const;
    Piece<ui::Dropdown> Dropdown(Handler onChange, std::vector<std::string> options = {}) const;
    /// More than one line makes Enter break lines.
    Piece<ui::TextField> Field(std::string placeholder, size_t limit, int lines = 1) const;
    /// Fill it through Box(list->content), which is a column.
    Piece<ui::ScrollView> ScrollList(float spacing = kGap / 2, ui::Margins padding = {}) const;

private:
    /// A child that shares the width of a row.
    Box Wide(std::string name, Vec2 size) const;

    Ref<ui::Area> m_area;
};

class Box : public Builder, public Placement<Box> {
public:
    using Builder::Builder;
    Box(const Builder& piece) : Builder(piece) {}
};

/// A box whose point is one component: -> reaches that, and it converts to a Ref to it.
template <class T>
class Piece : public Builder, public Placement<Piece<T>> {
public:
    Piece(const Builder& box, Ref<T> component) : Builder(box), m_component(component) {}

    T* operator->() const { return m_component.operator->(); }
    operator Ref<T>() const { return m_component; }
    /// The first text in it, such as a button's caption.
    Ref<ui::Text> Caption() const { return object()->template GetInChildren<ui::Text>(Search::All); }

private:
    Ref<T> m_component;
};

struct SliderLine {
    Piece<ui::Stack> row;
    Piece<ui::Slider> slider;
    Piece<ui::Text> value;
};

/// The top of a template.
Box Root(std::string name, Vec2 size = Vec2(0));

/// Give a button of a class of your own, or with content of your own, the standard plate and its response.
void DressButton(Ref<ui::Button> button, Handler handler, Color color = kCyan);
void DressIconButton(Ref<ui::Button> button, Handler handler, std::string_view icon, std::string caption,
                     Color color = kCyan);

namespace detail {

template <class Target>
struct NamingAssignment {
    Ref<Target>& field;
    const char* name;

    /// A button keeps the name of its handler.
    void operator=(const Builder& piece) const {
        if constexpr (std::is_same_v<Target, Object>)
            field = piece.object();
        else
            field = piece.object()->template Get<Target>();
        if (!piece.object()->template Get<ui::Button>()) piece.object()->SetName(name);
    }
};

template <class Target>
NamingAssignment<Target> NameAfter(Ref<Target>& field, const char* name) {
    return {field, name};
}

}  // namespace detail

}  // namespace theme

/// BIND(dialog, PushClose): the handler that calls that member of the component.
#define BIND(owner, method) (theme::Handler{#method, [target = Ref(owner)] { target->method(); }})

/// FIELD(dialog, m_Text) = panel.Message(""): stores the piece's object, or its component of the field's type, and
/// names the object after the field.
#define FIELD(owner, field) theme::detail::NameAfter((owner)->field, #field)
