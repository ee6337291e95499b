/*
 * Places rectangles relative to the area of the parent object. The setters change anchors, pivot
 * or size and end in Place, which works out the size and local position and refreshes the child
 * areas if the rectangle changed. AnchoredPosition adds whatever the object was moved by since
 * then, so a refresh adopts a direct move instead of undoing it.
 */
#include "engine/ui/area.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Ref<Area> Area::Create(std::string name, Ref<Area> parent, Vec2 size) {
    const Ref<Area> area = Object::Create(std::move(name), parent ? parent->object() : nullptr)->Add<Area>();
    area->SetSize(size);
    return area;
}

Ref<Area> Area::Parent() const {
    const Ref<Object> parent = object()->Parent();
    return parent ? parent->Get<Area>() : nullptr;
}

void Area::SetParent(Ref<Area> parent) {
    // Takes a direct move into the anchored position now, so OnParentChanged does not mistake it
    // for a position to keep under the new parent.
    Refresh();
    object()->SetParent(parent ? parent->object() : nullptr, Keep::LocalPose);
    Refresh();
}

void Area::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Refresh();
}

void Area::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Refresh();
}

void Area::Fill(Margins margins) {
    const Vec2 low(margins.left, margins.bottom), high(margins.right, margins.top);
    m_anchorMin = Vec2(0);
    m_anchorMax = Vec2(1);
    m_extraSize = -(low + high);
    // The pivot's distance from its anchor point: with margins of 10 left and 30 right and a
    // middle pivot, 10 + 0.5 * -40 = -10.
    Place(low + m_pivot * m_extraSize);
}

Vec2 Area::AnchoredPosition() const { return m_anchoredPosition + (Vec2(object()->LocalPosition()) - m_placedAt); }

void Area::SetAnchoredPosition(Vec2 position) {
    if (IsFinite(position)) Place(position);
}

void Area::SetSize(Vec2 size) {
    if (!IsFinite(size)) return;
    // Only the part beyond the anchors is stored. With anchors 0 and 1, a width of 150 in a parent
    // of 200 is kept as -50 and becomes 250 when the parent grows to 300.
    m_extraSize = size - (m_anchorMax - m_anchorMin) * ParentRect().Size();
    Refresh();
}

Affine Area::ToScreen() const {
    const Ref<Canvas> canvas = object()->GetInParents<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    return camera ? camera->WorldToScreenMatrix() * object()->WorldMatrix() : object()->WorldMatrix();
}

void Area::OnParentChanged() {
    // If the local position changed along with the parent, the area stays there and its anchored
    // position is worked out anew. Otherwise the anchored position is kept and the area moves to
    // suit.
    Place(WasMoved() ? Vec2(object()->LocalPosition()) - AnchorPoint() : m_anchoredPosition);
}

Rect Area::ParentRect() const {
    const Ref<Area> parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Area::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void Area::Place(Vec2 anchoredPosition) {
    Object& self = *object();
    m_anchoredPosition = anchoredPosition;
    // Only the result stops at 0; the stored extra size stays, so the area returns when its parent
    // grows.
    m_size = glm::max((m_anchorMax - m_anchorMin) * ParentRect().Size() + m_extraSize, 0.0f);
    m_placedAt = AnchorPoint() + anchoredPosition;
    self.SetLocalPosition({m_placedAt, self.LocalPosition().z});
    // Children depend on this rectangle in its own space alone, so a mere move ends here.
    if (std::exchange(m_placedRect, LocalRect()) == LocalRect()) return;
    for (size_t i = 0; i < self.ChildCount(); ++i)
        if (const Ref<Area> child = self.Child(i)->Get<Area>()) child->Refresh();
}

}  // namespace engine::ui
