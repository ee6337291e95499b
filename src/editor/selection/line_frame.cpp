/*
 * Outlines a part with four separate line renderers and can mark its hinge with a sprite.
 * SetFramePos only stores corners; CreateLine makes the lines on its first call and moves the same
 * ones on later calls. One remembered colour state covers the lines and the hinge mark, though
 * either may be made after that state was set.
 */
#include "editor/selection/line_frame.h"

#include "craft/manager/parts_manager.h"
#include "craft/parts/line_material.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

using namespace velmor::physics::craft;

// Reads the corners back from the line objects, since CreateLine puts each object at its own
// corner. The result is empty until the first CreateLine, and z is set to 0.
std::vector<Vec3> LineFrame::GetFrameWorldPos() const {
    std::vector<Vec3> corners;
    for (const Ref<LineRenderer>& line : m_FrameLineList)
        if (line) corners.emplace_back(Vec2(line->object()->Position()), 0);
    return corners;
}

void LineFrame::SetFramePos(Vec2 _center, float _x, float _y) {
    const Vec2 half = Vec2(_x, _y) + LINE_SIZE;
    m_FramePos[FRAME_LT] = _center + Vec2(-half.x, half.y);
    m_FramePos[FRAME_LB] = _center - half;
    m_FramePos[FRAME_RB] = _center + Vec2(half.x, -half.y);
    m_FramePos[FRAME_RT] = _center + half;
}

void LineFrame::AddLines() {
    const auto material = Resources::Load<LineMaterial>(kMaterial);
    for (Ref<LineRenderer>& line : m_FrameLineList) {
        line = CraftParts::CreateChild("Line", object())->Add<LineRenderer>();
        line->style.width = LINE_SIZE;
        line->tint = material->color;
    }
    // Forgets the remembered state, or an earlier ChangeLineColor(false) would make the next call
    // return before it coloured the new lines.
    m_IsSelectColor.reset();
    ChangeLineColor(false);
    PartsManager::SetNameToLayerAll(object(), define::Layer::LINE_FRAME_LAYER);
}

void LineFrame::CreateLine(Vec3 _scale) {
    if (!std::exchange(m_IsFrameCreated, true)) AddLines();

    // The top and the bottom reach half a line's width further, which closes the corners.
    const float reach = _scale.x == 0 ? 0 : LINE_SIZE / 2 / _scale.x;
    for (int corner = 0; corner < FRAME_NUM; ++corner) {
        // Corner 0, the left top, runs to (0 + 3) % 4 = 3, the right top. Adding FRAME_NUM keeps
        // the index from going negative.
        const Vec2 from = m_FramePos[corner], to = m_FramePos[(corner + FRAME_NUM - 1) % FRAME_NUM];
        const Vec2 start{corner == FRAME_LT ? -reach : corner == FRAME_RB ? reach : 0, 0};
        LineRenderer& line = *m_FrameLineList[corner];
        line.object()->SetLocalPosition({from, 0});
        line.points = {start, to - from - start};
    }
}

void LineFrame::ChangeLineColor(bool _isSelect) {
    // Deselecting touches every part, and most have their colour already.
    if (std::exchange(m_IsSelectColor, _isSelect) == _isSelect) return;
    const Color color = _isSelect ? m_LineColorSelect : m_LineColor;
    for (const Ref<LineRenderer>& line : m_FrameLineList)
        if (line) line->SetColor(color);
    if (m_HingeAxis) m_HingeAxis->color = color;
}

void LineFrame::SetHingeAxis(bool _isView, Vec2 _anchor) {
    if (!m_HingeAxis && !_isView) return;
    if (!m_HingeAxis) {
        m_HingeAxis = Instantiate(define::CraftPrefabPath::HINGE_AXIS, object())->Get<SpriteRenderer>();
        m_HingeAxis->object()->SetLocalScale(Vec3(0.1f));
        // Takes the colour the lines have now, because ChangeLineColor returns early for an
        // unchanged state and would not reach a mark made while the part is already selected.
        m_HingeAxis->color = m_IsFrameCreated ? m_FrameLineList.front()->style.startColor : m_LineColor;
    }
    m_HingeAxis->object()->SetLocalPosition({_anchor, -0.1f});
    m_HingeAxis->object()->SetActive(_isView);
}
