#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/physics/contact_handler.h"
#include "engine/prelude.h"

namespace engine {
class BoxCollider;
}

/// The selection box: it highlights and collects the parts that it overlaps, cord ends aside.
class MultipleSelecter final : public Component, public ContactHandler {
public:
    /// In the order they entered.
    std::vector<Ref<Object>>& SelectList() { return m_SelectList; }
    void AddCraftParts(Ref<Object> _parts);
    /// In the world; its corners may be either way round.
    void SetSize(const Rect& _rect);

    void OnCreate() override;
    void OnOverlapEnter(Collider& other) override;
    void OnOverlapExit(Collider& other) override;

private:
    Ref<BoxCollider> m_Collider;
    /// Two units across at scale 1.
    Ref<Object> m_VewImage;
    std::vector<Ref<Object>> m_SelectList;
};

/// The editor's background. It gets the presses that nothing else takes: one deselects, and a drag draws the selection
/// box.
class MultipleSelectManager final : public Component, public PointerHandler, public PointerPicker {
public:
    Ref<Object> m_CursorParant;

    static bool IsDrag() { return m_Instance && m_Instance->m_IsDrag; }

    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Ref<Object> Pick(Vec2 pixel) const override;
    /// After the colliders.
    int PickOrder() const override { return -2; }

private:
    bool IsDraggedBy(const PointerEvent& event) const { return m_IsDrag && event.id == m_PointerID; }

    static inline Ref<MultipleSelectManager> m_Instance;
    Ref<MultipleSelecter> m_MultipleSelect;
    /// From the press to the finger.
    Rect m_Rect;
    bool m_IsDrag = false;
    int m_PointerID = -1;
};
