#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/render/renderer.h"
#include "engine/ui/area.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The root of a UI tree, on an object with an area, which it lays over a camera's view. It draws the tree parents
/// first and offers presses in the opposite order. Its sorting order is also its pick order.
class Canvas final : public Renderer, public PointerPicker, public Listed<Canvas> {
public:
    /// The least size of the canvas; it grows along one axis to take the shape of the view.
    Vec2 referenceSize{960, 640};
    /// Without one it uses the last camera to draw its layer, so it can outlive a scene.
    Ref<Camera> camera;

    Ref<Area> area() const { return object()->Get<Area>(); }
    Ref<Camera> ViewCamera() const;
    /// Follows the camera now rather than at the end of the frame.
    void Fit();

    void OnCreate() override;
    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    Ref<Object> Pick(Vec2 pixel) const override;
    int PickOrder() const override { return sortingOrder; }
};

/// Fits every canvas and arranges every stack. Each frame ends with it; call it to measure something sooner.
void UpdateLayout();

}  // namespace engine::ui
