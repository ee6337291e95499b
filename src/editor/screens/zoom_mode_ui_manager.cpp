/*
 * Moves and sizes the main camera from the slider and the fingers, and keeps the grid and the
 * guide frame in step. A new size brings new limits, and a drag brings a new centre; both go
 * through LookAt, which clamps the centre, remembers it in m_CameraX and m_CameraY and shifts the
 * grid. ResetZoom moves the camera without touching these fields or the slider, so RestratZoom can
 * bring the editor's view back from them.
 */
#include "editor/screens/zoom_mode_ui_manager.h"

#include "app/sound_manager.h"
#include "craft/craft_state_manager.h"
#include "craft/resource_paths.h"
#include "editor/capture_manager.h"
#include "editor/screens/grid_manager.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

using namespace velmor::physics::craft;

namespace {

constexpr float kCameraDepth = -5;
/// How much further the view can go sideways than up.
constexpr float kPanAspect = 1.275f;
// Fingers that move 200 pixels further apart take 1 off the camera's size.
constexpr float kPinchPixelsPerSize = 200;

void SetView(Vec2 center, float size) {
    Camera::Main()->object()->SetLocalPosition({center, kCameraDepth});
    Camera::Main()->size = size;
}

Vec2 ViewCenter() { return Camera::Main()->object()->LocalPosition(); }

}  // namespace

void ZoomModeUIManager::OnCreate() {
    m_Instance = this;
    SetLimits(m_Slider->Value());
}

void ZoomModeUIManager::ResetZoom() {
    if (m_Instance) SetView({0, 0}, kDefaultSize);
}

void ZoomModeUIManager::RestratZoom() {
    if (m_Instance) SetView({m_Instance->m_CameraX, m_Instance->m_CameraY}, m_Instance->m_Slider->Value());
}

void ZoomModeUIManager::SetActive(bool _isActive) {
    ModeScreen::SetActive(_isActive);
    if (!_isActive) return;
    m_Slider->SetValue(Camera::Main()->size);
    CaptureManager::EnablendZoomGuide(true);
    ZoomGuideFrame::SetActive(true);
}

void ZoomModeUIManager::CloseUI() {
    ModeScreen::CloseUI();
    CaptureManager::EnablendZoomGuide(false);
    ZoomGuideFrame::SetActive(false);
}

void ZoomModeUIManager::SetLimits(float _size) {
    // The wider the view, the less it may move, and at the slider's maximum it stays in the
    // middle. With a maximum of 10, for example, size 6 would leave 4 units up or down and 5.1
    // sideways.
    m_MaxMoveY = m_Slider->Max() - _size;
    m_MaxMoveX = kPanAspect * m_MaxMoveY;
}

void ZoomModeUIManager::ChangeZoomValue(float _value) {
    const float size = Camera::Main()->size = std::clamp(_value, m_Slider->Min(), m_Slider->Max());
    // The limits must fit the new size before LookAt clamps: zooming out narrows them, and a view
    // near the edge is pulled back toward the middle.
    SetLimits(size);
    LookAt(ViewCenter());
    ZoomGuideFrame::SetScale(size / kDefaultSize);
}

void ZoomModeUIManager::LookAt(Vec2 _point) {
    const float size = Camera::Main()->size;
    m_CameraX = CheckCameraPositionX(_point.x);
    m_CameraY = CheckCameraPositionY(_point.y);
    SetView({m_CameraX, m_CameraY}, size);
    // The lines move against the camera: a view that is 2 to the right puts them 2 to the left.
    GridManager::ChangeCameraScale(-m_CameraX, -m_CameraY, size);
}

void ZoomModeUIManager::PushButtonZoomReset() {
    LookAt({0, 0});
    // The view is in the middle already, and ChangeZoomValue keeps it there when it applies the
    // size.
    m_Slider->SetValue(kDefaultSize);
    ChangeSliderValue();
}

void ZoomModeUIManager::PushBottonZoomModeEnd() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Lines the grid up with the present view before HideLineDelete judges which lines are
    // visible.
    LookAt(ViewCenter());
    GridManager::HideLineDelete();
    CaptureManager::EnablendZoomGuide(false);
    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
}

void ZoomModeUIManager::OnPointerDown(const PointerEvent& event) {
    // Each finger put down or lifted starts a new pan; otherwise the view could jump by the
    // distance between two fingers.
    m_PrevPos.reset();
    m_EventDataList.emplace(event.id, event.position);
}

void ZoomModeUIManager::OnPointerUp(const PointerEvent& event) {
    m_PrevPos.reset();
    if (m_EventDataList.erase(event.id)) m_TwoPointDistance = -1;
}

void ZoomModeUIManager::OnDrag(const PointerEvent& event) {
    m_EventDataList[event.id] = event.position;
    if (m_EventDataList.size() == 2) return TwoPointTouchZoom();

    m_TwoPointDistance = -1;
    // Measured by the UI camera, as LookAt moves the main camera and would shift a point taken
    // from that one.
    const Vec2 point = m_UICamera->ScreenToWorld(event.position);
    // The view goes against the finger: a move from 1 to 3 shifts the centre by -2, within the
    // limits. The first move only records its point.
    if (m_PrevPos) LookAt(ViewCenter() + *m_PrevPos - point);
    m_PrevPos = point;
}

void ZoomModeUIManager::TwoPointTouchZoom() {
    const Vec2 first = m_EventDataList.begin()->second, second = m_EventDataList.rbegin()->second;
    const float distance = glm::distance(first, second);
    const float previous = std::exchange(m_TwoPointDistance, distance);
    // The first event of a pinch only notes the distance and the point between the fingers, which
    // stays the target until the pinch ends.
    if (previous < 0) {
        m_ZoomPositon = Camera::Main()->ScreenToWorld((first + second) / 2.f);
        return;
    }
    // Spreading the fingers from 300 to 400 pixels lowers the value by 0.5, which zooms in.
    m_Slider->SetValue(m_Slider->Value() - (distance - previous) / kPinchPixelsPerSize);
    LookAt(m_ZoomPositon);
}

void ZoomGuideFrame::SetActive(bool _isActive) {
    // Created on first use as a child of the main camera, so that it moves with the view. Hiding
    // it before that does nothing.
    if (_isActive && !m_Instance) {
        m_Instance = Instantiate(define::CraftPrefabPath::ZOOM_FRAME, Camera::Main()->object())->Get<ZoomGuideFrame>();
        m_Instance->object()->SetLocalPosition({0, 0, 1});
        SetScale(Camera::Main()->size / ZoomModeUIManager::kDefaultSize);
    }
    if (m_Instance) m_Instance->object()->SetActive(_isActive);
}

void ZoomGuideFrame::SetScale(float _scale) {
    if (!m_Instance) return;
    m_Instance->object()->SetLocalScale({_scale, _scale, 1});
    // The lines keep their width in the world, so the overhang that closes the corners must too.
    const float overhang = 0.15f / _scale + 0.05f;
    // At scale 1 the overhang is 0.2 and a side runs from 0.2 to -10.2; at scale 2 the overhang is
    // 0.125 in local units.
    for (const Ref<LineRenderer>& line : m_Instance->m_LineList)
        line->points = {{0, overhang}, {0, -m_FrameHeight - overhang}};
}
