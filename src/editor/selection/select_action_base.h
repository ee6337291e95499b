#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/prelude.h"
#include "engine/ui/graphic.h"

namespace engine {
class Camera;
}

class CraftParts;

/// A button of the selection cursor. It follows the finger that pressed it, wherever that goes; only one finger at a
/// time holds a button.
class SelectActionBase : public ui::Element, public PointerHandler {
public:
    /// In canvas units.
    static constexpr float kSize = 66;

    /// The buttons stand on a ring of twelve places, clockwise from 0 at the top left. This is the one it prefers.
    int m_Place = 0;

    /// Gives each button that is shown its own place, or the nearest free one that does not hide the part. `_part` is
    /// where that is in the cursor's space, which is the middle except near the edges of the field.
    static void Arrange(const std::vector<Ref<SelectActionBase>>& _actions, Vec2 _part);

    /// Shows the button if it suits the selection, and hides it otherwise.
    virtual void SetIcon(const CraftParts& _parts) { object()->SetActive(Suits(_parts)); }
    void SetUICamera(Ref<Camera> _camera) { m_UICamera = _camera; }
    void ChangeColor(bool _isPush);
    void PushRelease();

    void OnCreate() final { AwakeProcess(); }
    void OnUpdate() final { UpDateProcess(); }
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;

protected:
    static bool IsCordEnd(const CraftParts& _parts);
    static bool HasPartner(const CraftParts& _parts);

    /// Unless a button says otherwise, it is for everything but cord ends.
    virtual bool Suits(const CraftParts& _parts) const { return !IsCordEnd(_parts); }
    virtual void AwakeProcess();
    virtual void UpDateProcess() {}
    /// These get the selection, and are not called without one.
    virtual void PointerDown(const PointerEvent&, CraftParts&) {}
    virtual void PointerDrag(const PointerEvent&, CraftParts&) {}
    virtual void PointerUp(const PointerEvent&, CraftParts&) {}
    /// The lift of a button whose selection went while it was held.
    virtual void PointerUpUnselected(const PointerEvent&) {}

    /// The child "Icon".
    Ref<ui::Image> m_Image;
    Ref<Camera> m_UICamera;
    bool m_IsDrag = false;

private:
    static inline Global<int> m_PointerID{-1};
};
