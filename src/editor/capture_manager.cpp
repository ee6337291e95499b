/*
 * Renders pictures of the craft on demand with a single camera, which also serves the zoom guide.
 * Both uses share its culling mask, so a layer added or removed affects each of them.
 */
#include "editor/capture_manager.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float kFieldSize = 5, kOverviewSize = 15.2f;

// Keeps the shift within 0 to 31, since a larger or negative one is undefined. Layer 33 gives bit
// 1.
LayerMask BitOf(int layer) { return LayerMask{1} << (layer & 31); }

}  // namespace

void CaptureManager::OnCreate() {
    m_Instance = this;
    m_CaptureCamera = object()->Get<Camera>();
    // Remembered because GetCapture swaps the target and has to put this one back.
    m_ZoomRenderTexture = m_CaptureCamera->target;
    m_CaptureCamera->SetEnabled(false);
}

bool CaptureManager::GetCapture(int _width, int _height, Image& _image, Ref<ui::Image> _view) {
    // Cleared before the check, so a failed call never leaves the caller with an older picture.
    _image = nullptr;
    if (!m_Instance) return false;

    Camera& camera = *m_Instance->m_CaptureCamera;
    camera.target = Texture::CreateTarget({_width, _height});
    camera.RenderNow();
    _image = std::make_shared<Texture>(camera.target->Read());
    camera.target = m_Instance->m_ZoomRenderTexture;
    camera.SetEnabled(false);

    if (_view) {
        _view->sprite = Sprite::FromTexture(_image);
        _view->area()->SetSize(_image->Size());
    }
    return true;
}

void CaptureManager::EnablendZoomGuide(bool _isOn) {
    if (!m_Instance) return;
    m_Instance->m_CaptureCamera->SetEnabled(_isOn);
    m_Instance->m_CaptureCamera->size = _isOn ? kOverviewSize : kFieldSize;
}

void CaptureManager::AddCullingMask(int _layer) {
    if (m_Instance) m_Instance->m_CaptureCamera->mask |= BitOf(_layer);
}

void CaptureManager::SubCullingMask(int _layer) {
    if (m_Instance) m_Instance->m_CaptureCamera->mask &= ~BitOf(_layer);
}
