/*
 * Builds the lines of the editor's grid once and then adapts them to the view. SetGridLine sorts
 * them by density under three holders, so that ChangeCameraScale can move or hide a whole group
 * through its holder. A zoom session begins with StartGridSetting and ends with HideLineDelete.
 */
#include "editor/screens/grid_manager.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr float kSpacing = 0.5f;
constexpr Vec2 kReach{20, 15};
// Counted to each side of the middle: 39 columns reach 19.5 units and 30 rows reach 15, which
// makes 79 upright and 61 level lines.
constexpr int kColumns = 39, kRows = 30;
/// The camera sizes from which the fine and the medium lines are left out.
constexpr float kFineLimit = 5.5f, kMediumLimit = 10;

// The values index m_GridParant, so the holders must be in this order.
enum Density { kFine, kMedium, kCoarse };

}  // namespace

void GridManager::OnCreate() {
    m_Instance = this;
    m_GredCamera = object()->Get<Camera>();
}

void GridManager::SetGridLine() {
    for (int index = -kColumns; index <= kColumns; ++index) {
        const float x = static_cast<float>(index) * kSpacing;
        CreateGridLine(index, {x, kReach.y}, {x, -kReach.y});
    }
    for (int index = -kRows; index <= kRows; ++index) {
        const float y = static_cast<float>(index) * kSpacing;
        CreateGridLine(index, {kReach.x, y}, {-kReach.x, y});
    }
}

void GridManager::CreateGridLine(int _index, Vec2 _start, Vec2 _end) {
    // Index 8 is coarse, 6 medium and 7 fine. Negative indices work alike, as only a remainder of
    // 0 counts.
    const Density density = _index % 4 == 0 ? kCoarse : _index % 2 == 0 ? kMedium : kFine;
    const Ref<Object> object = Object::Create("GridLine", m_GridParant[density]);
    object->SetLayer(kLayer);

    const Ref<LineRenderer> line = object->Add<LineRenderer>();
    line->points = {_start, _end};
    line->style.width = m_GridWidth;
    line->SetColor(m_GridColor);
    // Fine lines are in neither list, since they are hidden before the others get wider.
    if (density != kFine) (density == kMedium ? m_GridList_1 : m_GridList_2).push_back(line);
}

void GridManager::ViewGrid(bool _isView) {
    if (m_Instance) m_Instance->m_GredCamera->SetEnabled(_isView);
}

void GridManager::ChangeCameraScale(float _x, float _y, float _size) {
    if (!m_Instance) return;
    for (const Ref<Object>& holder : m_Instance->m_GridParant) holder->SetLocalPosition({_x, _y, 5});
    m_Instance->m_GredCamera->size = _size;
    m_Instance->m_GridParant[kFine]->SetActive(_size < kFineLimit);
    m_Instance->m_GridParant[kMedium]->SetActive(_size < kMediumLimit);
    m_Instance->ChangeGridWidth(_size);
}

void GridManager::ChangeGridWidth(float _size) {
    // At size 8 the medium and coarse lines are 0.04 wide; at size 12 the medium ones are hidden
    // and the coarse ones are 0.06.
    const float width = _size > kFineLimit ? 0.04f : m_GridWidth;
    for (const Ref<LineRenderer>& line : m_GridList_1) line->style.width = width;
    for (const Ref<LineRenderer>& line : m_GridList_2) line->style.width = _size > kMediumLimit ? 0.06f : width;
}

void GridManager::StartGridSetting() {
    if (!m_Instance) return;
    for (const Ref<LineRenderer>& line : m_Instance->object()->GetAllInChildren<LineRenderer>()) line->SetEnabled(true);
}

// Judges by the view at the time of the call, so the grid must be in its final place first.
void GridManager::HideLineDelete() {
    if (!m_Instance) return;
    for (const Ref<LineRenderer>& line : m_Instance->object()->GetAllInChildren<LineRenderer>())
        line->SetEnabled(line->IsVisible());
}
