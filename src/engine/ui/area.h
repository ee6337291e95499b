#pragma once

#include "engine/core/object.h"

namespace engine::ui {

/// Distances inward from the four sides of a rectangle.
struct Margins {
    constexpr Margins(float all = 0) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    float left, top, right, bottom;
};

/// The rectangle of a UI object, in canvas units. Its pivot is the object's origin, so the object's scale and
/// rotation apply to it, and moving the object moves it. Anchors and pivot are shares of a rectangle, from (0, 0) at
/// the bottom left to (1, 1); all start in the middle. A change reaches the areas below at once.
class Area final : public Component {
public:
    /// A new object with an area, in the middle of `parent`.
    static Ref<Area> Create(std::string name, Ref<Area> parent = {}, Vec2 size = Vec2(0));

    /// Multiply the colour of all that is drawn here and below. Nothing can be touched at opacity 0.
    Color tint;
    float opacity = 1;
    /// Presses stop here. An area whose object has a pointer handler need not say so.
    bool solid = false;
    /// What lies below is drawn and touched only inside this rectangle.
    bool clips = false;
    /// Drawn over the rest of the canvas, free of the clips above it.
    bool floats = false;

    /// The area of the parent object, or none.
    Ref<Area> Parent() const;
    /// Keeps the anchors, anchored position, size and scale.
    void SetParent(Ref<Area> parent);

    /// Along an axis where the two differ, the size follows the parent's.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// Makes it cover its parent, less the margins.
    void Fill(Margins margins = {});

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }
    /// In the object's own space.
    Rect LocalRect() const { return {-m_pivot * m_size, (1.0f - m_pivot) * m_size}; }

    /// From the object's own space to screen pixels. Off a canvas, or without a camera, it leads to the world.
    Affine ToScreen() const;
    Vec2 FromScreen(Vec2 pixel) const { return ToScreen().Inverse().Point(pixel); }
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }

    void OnEnable() override { Refresh(); }
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// The object's position was set directly since the area last placed it.
    bool WasMoved() const { return Vec2(object()->LocalPosition()) != m_placedAt; }
    void Refresh() { Place(AnchoredPosition()); }
    void Place(Vec2 anchoredPosition);

    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    /// What the size has over the distance between the anchors.
    Vec2 m_extraSize{0};
    Vec2 m_size{0}, m_placedAt{0};
    Rect m_placedRect;
};

/// The base of components that sit on an object with an area.
class Element : public Component {
public:
    Ref<Area> area() const {
        if (!m_area) m_area = object()->Get<Area>();
        return m_area;
    }

private:
    mutable Ref<Area> m_area;
};

}  // namespace engine::ui
