#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace velmor::physics::craft {

/// Drawn beneath the balls of a line, to make them one luminous stroke: a light around each, and a band from each to
/// its neighbour. It keeps to the first ball, so it follows whatever moves or resizes the balls together.
class StrokeRenderer final : public Renderer {
public:
    StrokeRenderer(std::shared_ptr<Sprite> _halo, float _width);

    /// The first ball is its own neighbour.
    void AddBall(Object& _ball, const Object& _neighbour);
    const std::shared_ptr<Sprite>& Halo() const { return m_Halo; }
    float Width() const { return m_Width; }

    Rect Bounds() const override { return ToWorld().Bounds(m_Bounds); }
    void Draw(Painter& painter) const override;

private:
    const Affine& ToWorld() const { return (m_FirstBall ? m_FirstBall : object())->WorldMatrix(); }
    bool Continues(Vec2 _from, Vec2 _to) const;

    std::shared_ptr<Sprite> m_Halo;
    float m_Width;
    /// All points are in its space.
    Ref<Object> m_FirstBall;
    std::vector<Vec2> m_Lights;
    /// Gently bending runs of balls. A sharp corner within one would stick out from under its ball.
    std::vector<std::vector<Vec2>> m_Strands;
    Rect m_Bounds;
};

}  // namespace velmor::physics::craft
