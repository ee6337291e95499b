#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/prelude.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

class CraftParts;

/// The touch target of a part in the editor: a press selects the part and a drag moves it. Only one finger at a time
/// holds a part.
class PartsTouchEvent final : public Component, public PointerHandler {
public:
    /// The part that a collider takes the touches for, or none.
    static Ref<CraftParts> PartOf(const Collider& _collider);

    Ref<CraftParts> Parts() const { return m_CraftParts; }
    void SetParts(Ref<CraftParts> _parts) { m_CraftParts = _parts; }

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static inline Global<int> m_PointerID{-1};
    Ref<Camera> m_GameCamera;
    Ref<CraftParts> m_CraftParts;
    Vec2 m_PrevPos{0};
    Transient<bool> m_IsDrag;
};
