#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class Texture;
namespace ui {
class Image;
}
}  // namespace engine

/// Takes the craft's thumbnails with the camera on its object, which otherwise draws the zoom screen's overview into
/// its own target. Without an instance a capture gives false and no image.
class CaptureManager final : public Component {
public:
    using Image = std::shared_ptr<Texture>;

    /// A UI image, if one is given, shows the picture and takes its size.
    static bool GetCaptureSmall(Image& _image, Ref<ui::Image> _view = {}) {
        return GetCapture(162, 128, _image, _view);
    }
    static bool GetCaptureLarge(Image& _image, Ref<ui::Image> _view = {}) {
        return GetCapture(324, 256, _image, _view);
    }
    static bool GetCapture(int _width, int _height, Image& _image, Ref<ui::Image> _view = {});

    /// While on, the camera draws all that can be reached, every frame.
    static void EnablendZoomGuide(bool _isOn);

    static void AddCullingMask(int _layer);
    static void SubCullingMask(int _layer);
    static void AddCullingMask(std::string_view _layer) { AddCullingMask(LayerNumber(_layer)); }
    static void SubCullingMask(std::string_view _layer) { SubCullingMask(LayerNumber(_layer)); }

    void OnCreate() override;

private:
    static inline Ref<CaptureManager> m_Instance;
    Ref<Camera> m_CaptureCamera;
    std::shared_ptr<Texture> m_ZoomRenderTexture;
};
