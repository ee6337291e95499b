#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace velmor::physics::craft {

/// Drawn beneath the balls of a line, to make them one luminous stroke: a light around each, and a band from each to
/// its neighbour. Points are in the object's own space.
class StrokeRenderer final : public Renderer {
public:
    StrokeRenderer(std::shared_ptr<Sprite> _halo, float _width);

    /// The first ball is its own neighbour.
    void AddBall(Vec2 _ball, Vec2 _neighbour);

    Rect Bounds() const override { return object()->WorldMatrix().Bounds(m_Bounds); }
    void Draw(Painter& painter) const override;

private:
    bool Continues(Vec2 _from, Vec2 _to) const;

    std::shared_ptr<Sprite> m_Halo;
    float m_Width;
    std::vector<Vec2> m_Lights;
    /// Gently bending runs of balls. A sharp corner within one would stick out from under its ball.
    std::vector<std::vector<Vec2>> m_Strands;
    Rect m_Bounds;
};

}  // namespace velmor::physics::craft
