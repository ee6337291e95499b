#pragma once

#include "engine/prelude.h"
#include "engine/ui/area.h"

/// The base of the craft scene's screens, of which each play mode has one. Its buttons stand in the bands beside the
/// field, as children of "Left_UI" and "Right_UI"; its animator calls CloseUI at the end of kCloseState.
class ModeScreen : public Component {
public:
    static constexpr char kCloseState[] = "Base Layer.CraftUI_Close";
    /// Of the canvas's middle, which the field takes.
    static constexpr float kFieldWidth = 810;

    Ref<ui::Area> m_Canvas;

    /// Shows it at once, or starts to close it with input locked.
    virtual void SetActive(bool _isActive);
    virtual void CloseUI();
    bool IsClosing() const { return m_IsAnimate; }

    void OnStart() override { CenterInBands(kFieldWidth); }

protected:
    /// Moves the buttons inwards by a quarter of what the canvas has over that width.
    void CenterInBands(float _width) const;

private:
    bool m_IsAnimate = false;
};
