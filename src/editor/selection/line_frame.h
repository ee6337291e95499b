#pragma once

#include <array>
#include <optional>

#include "engine/prelude.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

/// The outline of a part in the editor, with the mark of its hinge.
class LineFrame final : public Component {
public:
    static constexpr int FRAME_LT = 0, FRAME_LB = 1, FRAME_RB = 2, FRAME_RT = 3, FRAME_NUM = 4;
    /// The width of the lines, and the margin around a part.
    static constexpr float LINE_SIZE = 0.02f;
    static constexpr char kMaterial[] = "Material/Line";

    /// The corners, in the part's own space.
    const std::array<Vec2, FRAME_NUM>& FramePos() const { return m_FramePos; }
    const std::array<Ref<LineRenderer>, FRAME_NUM>& FrameLineList() const { return m_FrameLineList; }
    /// The corners that are drawn, in no particular order.
    std::vector<Vec3> GetFrameWorldPos() const;

    /// Around a box of that half width and half height. The lines follow at the next CreateLine.
    void SetFramePos(float _x, float _y) { SetFramePos(Vec2(0), _x, _y); }
    void SetFramePos(Vec2 _center, float _x, float _y);
    /// One corner, without a margin.
    void SetFramePos(int _index, float _x, float _y) { SetFramePos(_index, Vec2(_x, _y)); }
    void SetFramePos(int _index, Vec2 _point) { m_FramePos.at(_index) = _point; }

    /// Makes or moves the lines, given the part's scale.
    void CreateLine(Vec3 _scale);
    void ChangeLineColor(bool _isSelect);
    void SetActive(bool _isActive) { object()->SetActive(_isActive); }
    void SetHingeAxis(bool _isView, Vec2 _anchor);

private:
    static constexpr Color m_LineColor{0, 0.5f, 0.5f, 1}, m_LineColorSelect{0, 1, 1, 1};

    void AddLines();

    std::array<Vec2, FRAME_NUM> m_FramePos{};
    /// Each runs from the corner of its index to the one before that.
    std::array<Ref<LineRenderer>, FRAME_NUM> m_FrameLineList;
    bool m_IsFrameCreated = false;
    /// What the lines and the hinge mark show, once set.
    std::optional<bool> m_IsSelectColor;
    Ref<SpriteRenderer> m_HingeAxis;
};
