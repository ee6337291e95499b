#pragma once

#include "engine/render/listed.h"
#include "engine/ui/area.h"

namespace engine::ui {

/// What an area asks of the stack that holds it.
class LayoutElement final : public Element {
public:
    /// Negative for no wish.
    float preferredWidth = -1, preferredHeight = -1;
    /// For a height that follows the content.
    float minHeight = 0;
    /// Its share of the room that the others leave along the stack.
    float flex = 0;
    /// The stack leaves it alone.
    bool ignored = false;
};

/// Lines up the active child areas, downward or to the right, at the end of every frame. A child keeps its own size
/// unless its LayoutElement says otherwise, except that a column's children are as wide as the column and a wrapping
/// text is as high as its lines.
class Stack final : public Element, public Listed<Stack> {
public:
    enum class Axis { Column, Row };

    explicit Stack(Axis axis = Axis::Column, float spacing = 0, Margins padding = {})
        : axis(axis), spacing(spacing), padding(padding) {}

    Axis axis;
    float spacing;
    Margins padding;
    /// Where the children lie when there is room to spare: x from the left, y from the top, each 0 to 1.
    Vec2 align{0.5f, 0};
    /// Its own height follows the children's.
    bool fitsHeight = false;

    /// Arranges this stack, and those directly in it, now.
    void Arrange();
    static void ArrangeAll();

private:
    struct Item;

    std::vector<Item> Items() const;
    void ArrangeColumn(std::vector<Item>& items);
    void ArrangeRow(std::vector<Item>& items);
    Vec2 InnerSize() const;
    void ShareSpareRoom(std::vector<Item>& items, int along) const;
    float Length(const std::vector<Item>& items, int along) const;
    void Position(const std::vector<Item>& items, int along) const;
};

}  // namespace engine::ui
