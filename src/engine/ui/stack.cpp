/*
 * Sizes and places child areas in a column or a row. Arrange collects the children as items,
 * settles their widths before measuring heights, shares spare room among the flexible ones and
 * then positions them. ArrangeAll starts from the outer stacks; a stack held directly by another
 * is arranged by its holder, through Measure and, when its size changes, Position.
 */
#include "engine/ui/stack.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

constexpr int kX = 0, kY = 1;

Ref<Stack> LiveStack(const Object& object) {
    const Ref<Stack> stack = object.Get<Stack>();
    return stack && stack->IsLive() ? stack : nullptr;
}

bool IsIgnored(const Object& object) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    return element && element->ignored;
}

}  // namespace

// Working copy of one child during a single arrangement; `size` becomes final before Position
// applies it.
struct Stack::Item {
    /// Gives the area its width and learns the height that comes of it.
    void Measure() {
        // Width goes first because wrapped text and a nested stack derive their height from it.
        area->SetWidth(size.x);
        const Ref<Text> text = area->object()->Get<Text>();
        if (stack) stack->Arrange();
        if (preferredHeight >= 0)
            size.y = preferredHeight;
        else
            size.y =
                std::max(minHeight, text && text->fit == Text::Fit::Wrap ? text->PreferredSize().y : area->Size().y);
    }

    Ref<Area> area;
    Ref<Stack> stack;
    Vec2 size;
    float preferredWidth = -1, preferredHeight = -1, minHeight = 0, flex = 0;
};

std::vector<Stack::Item> Stack::Items() const {
    std::vector<Item> items;
    for (const Ref<Object>& child : object()->Children()) {
        const Ref<Area> childArea = child->Get<Area>();
        if (!childArea || !child->ActiveSelf() || child->IsDoomed() || IsIgnored(*child)) continue;
        Item& item = items.emplace_back(Item{childArea, LiveStack(*child), childArea->Size()});
        if (const Ref<LayoutElement> wish = child->Get<LayoutElement>()) {
            item.preferredWidth = wish->preferredWidth;
            item.preferredHeight = wish->preferredHeight;
            item.minHeight = wish->minHeight;
            item.flex = wish->flex;
        }
        // Position measures its offsets from the parent's top left corner.
        childArea->SetAnchor({0, 1});
    }
    return items;
}

void Stack::Arrange() {
    std::vector<Item> items = Items();
    axis == Axis::Column ? ArrangeColumn(items) : ArrangeRow(items);
}

void Stack::ArrangeColumn(std::vector<Item>& items) {
    for (Item& item : items) {
        item.size.x = item.preferredWidth >= 0 ? item.preferredWidth : InnerSize().x;
        item.Measure();
    }
    // A stack that follows its children has no spare height to share, so flex has no effect on a
    // column here. Its height is set before Position reads InnerSize().
    if (fitsHeight)
        area()->SetHeight(Length(items, kY) + padding.top + padding.bottom);
    else
        ShareSpareRoom(items, kY);
    Position(items, kY);
}

void Stack::ArrangeRow(std::vector<Item>& items) {
    for (Item& item : items)
        if (item.preferredWidth >= 0) item.size.x = item.preferredWidth;
    // Widths must be final before Measure, or wrapped text would report the height for another
    // width.
    ShareSpareRoom(items, kX);
    float height = 0;
    for (Item& item : items) {
        item.Measure();
        height = std::max(height, item.size.y);
    }
    if (fitsHeight) area()->SetHeight(height + padding.top + padding.bottom);
    Position(items, kX);
}

Vec2 Stack::InnerSize() const {
    return glm::max(area()->Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom), 0.0f);
}

// Flexible items start from 0, so their earlier size does not count. With 300 inside, gaps of 10,
// a fixed 100 and flexes of 1 and 2, the spare 180 is split into 60 and 120.
void Stack::ShareSpareRoom(std::vector<Item>& items, int along) const {
    float shares = 0;
    for (Item& item : items) {
        shares += item.flex;
        if (item.flex > 0) item.size[along] = 0;
    }
    const float spare = std::max(InnerSize()[along] - Length(items, along), 0.0f);
    for (Item& item : items)
        if (item.flex > 0) item.size[along] = spare * item.flex / shares;
}

float Stack::Length(const std::vector<Item>& items, int along) const {
    // Starting one gap short leaves gaps between items but none after the last: 100 and 60 with
    // spacing 10 make 170.
    float length = items.empty() ? 0 : -spacing;
    for (const Item& item : items) length += item.size[along] + spacing;
    return length;
}

void Stack::Position(const std::vector<Item>& items, int along) const {
    const Vec2 inner = InnerSize();
    // Negative when the children are too long; they then overflow in proportion to `align`, at
    // both ends for 0.5.
    float next = (inner[along] - Length(items, along)) * align[along];
    for (const Item& item : items) {
        Vec2 corner = (inner - item.size) * align;
        corner[along] = next;
        next += item.size[along] + spacing;
        // Compared before SetSize below, which would hide the difference.
        const bool resized = item.area->Size() != item.size;
        // Corners count downward from the top while y points up, hence the minus and the item's
        // height.
        const Vec2 bottomLeft(padding.left + corner.x, -(padding.top + corner.y + item.size.y));
        item.area->SetSize(item.size);
        item.area->SetAnchoredPosition(bottomLeft + item.area->Pivot() * item.size);
        // Measure arranged the nested stack before its final height was known, so it must share
        // its room out again.
        if (resized && item.stack && !item.stack->fitsHeight) item.stack->Arrange();
    }
}

void Stack::ArrangeAll() {
    // Outer stacks first, since they decide the size of those inside.
    std::vector<std::pair<int, Stack*>> byDepth;
    ForEach([&](Stack& stack) {
        if (!stack.IsLive()) return;
        const Ref<Object> parent = stack.object()->Parent();
        // Its parent's Arrange covers this one. An ignored stack gets no such call and has to be
        // listed itself.
        if (parent && LiveStack(*parent) && !IsIgnored(*stack.object())) return;
        int depth = 0;
        for (Ref<Object> above = parent; above; above = above->Parent()) ++depth;
        byDepth.emplace_back(depth, &stack);
    });
    // Equal depths fall back to pointer order, which does no harm: neither of two such stacks
    // contains the other.
    std::ranges::sort(byDepth);
    for (const auto& [depth, stack] : byDepth) stack->Arrange();
}

}  // namespace engine::ui
