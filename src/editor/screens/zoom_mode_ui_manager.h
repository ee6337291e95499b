#pragma once

#include <array>
#include <map>
#include <optional>

#include "app/widgets/mode_screen.h"
#include "engine/ui/slider.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

/// The zoom screen: a slider or two fingers zoom the main camera, one finger pans it. The view lasts through a test
/// play, which itself always uses the default one.
class ZoomModeUIManager final : public ModeScreen, public PointerHandler {
public:
    static constexpr float kDefaultSize = 5;

    Ref<Camera> m_UICamera;
    /// Its value is the main camera's size.
    Ref<ui::Slider> m_Slider;
    /// Where the editor looks, and how far that may be from the middle at the present zoom.
    float m_CameraX = 0, m_CameraY = 0, m_MaxMoveX = 0, m_MaxMoveY = 0;

    /// To the default view, and back to the editor's.
    static void ResetZoom();
    static void RestratZoom();

    void SetActive(bool _isActive) override;
    void CloseUI() override;

    void ChangeZoomValue(float _value);
    void ChangeSliderValue() { ChangeZoomValue(m_Slider->Value()); }
    void PushButtonZoomReset();
    void PushBottonZoomModeEnd();

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    float CheckCameraPositionX(float _x) const { return std::clamp(_x, -m_MaxMoveX, m_MaxMoveX); }
    float CheckCameraPositionY(float _y) const { return std::clamp(_y, -m_MaxMoveY, m_MaxMoveY); }
    void SetLimits(float _size);
    /// As near to the point as the limits allow.
    void LookAt(Vec2 _point);
    void TwoPointTouchZoom();

    static inline Ref<ZoomModeUIManager> m_Instance;
    /// The panning finger's last point in the UI camera's world; none before its first move.
    std::optional<Vec2> m_PrevPos;
    /// The pixel of each finger that is down.
    std::map<int, Vec2> m_EventDataList;
    /// In pixels; negative unless two fingers are pinching.
    float m_TwoPointDistance = -1;
    /// What lay between them when they began.
    Vec2 m_ZoomPositon{0};
};

/// Marks the main camera's view in the zoom screen's overview.
class ZoomGuideFrame final : public Component {
public:
    static constexpr float m_FrameHeight = 10;

    /// The upright sides, each hanging from its object.
    std::array<Ref<LineRenderer>, 2> m_LineList;

    static void SetActive(bool _isActive);
    /// 1 for the default view.
    static void SetScale(float _scale);

private:
    static inline Ref<ZoomGuideFrame> m_Instance;
};
