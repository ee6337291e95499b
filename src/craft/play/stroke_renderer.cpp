/*
 * Collects the light points and bands of a drawn line ball by ball, and paints them in one go.
 * AddBall converts each position into the first ball's space, where it extends the bounds, the
 * lights and the strands, with Continues deciding where a strand breaks. Draw applies that ball's
 * current matrix, so stored points need no update when the line moves.
 */
#include "craft/play/stroke_renderer.h"

#include "engine/render/painter.h"

namespace velmor::physics::craft {
namespace {

/// Lights any closer than this would make a bright spot.
constexpr float kHaloSpacing = 0.12f;
/// The cosine of the sharpest bend within a strand.
constexpr float kStraightEnough = 0.8f;

}  // namespace

StrokeRenderer::StrokeRenderer(std::shared_ptr<Sprite> _halo, float _width)
    : m_Halo(std::move(_halo)), m_Width(_width) {}

void StrokeRenderer::AddBall(Object& _ball, const Object& _neighbour) {
    if (!m_FirstBall) m_FirstBall = &_ball;
    const Affine fromWorld = ToWorld().Inverse();
    const Vec2 ball = fromWorld.Point(_ball.Position()), neighbour = fromWorld.Point(_neighbour.Position());

    const Rect light = Rect::Around(ball, m_Halo->Size());
    m_Bounds = m_Lights.empty() ? light : m_Bounds.Including(light.min).Including(light.max);
    // Measured from the last light kept, not the last ball: balls at 0, 0.05, 0.1 and 0.15 leave
    // lights at 0 and 0.15.
    if (m_Lights.empty() || glm::distance(m_Lights.back(), ball) >= kHaloSpacing) m_Lights.push_back(ball);

    // A zero-length piece has no direction to normalize.
    if (ball == neighbour) return;
    if (!Continues(neighbour, ball)) m_Strands.push_back({neighbour});
    m_Strands.back().push_back(ball);
}

bool StrokeRenderer::Continues(Vec2 _from, Vec2 _to) const {
    if (m_Strands.empty() || m_Strands.back().back() != _from) return false;
    // A strand starts with two points and only grows, so the one before the last exists.
    const Vec2 before = m_Strands.back().end()[-2];
    return glm::dot(glm::normalize(_from - before), glm::normalize(_to - _from)) > kStraightEnough;
}

void StrokeRenderer::Draw(Painter& painter) const {
    painter.SetTransform(ToWorld());
    for (const Vec2 light : m_Lights) painter.DrawSprite(*m_Halo, Rect::Around(light, m_Halo->Size()));
    for (const std::vector<Vec2>& strand : m_Strands) painter.DrawLine(strand, {.width = m_Width});
}

}  // namespace velmor::physics::craft
