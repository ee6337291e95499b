/*
 * Turns a drag over the background into a selection. The press drops the old selection and anchors
 * a rectangle, drags stretch a box object over it, and the box's overlap events highlight parts
 * and gather them in a list. The lift empties that list and either selects its parts or, if the
 * gesture was cancelled or editing has ended, takes their highlight off again.
 */
#include "editor/selection/multiple_select_manager.h"

#include "app/sound_manager.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/resource_paths.h"
#include "editor/selection/parts_touch_event.h"
#include "editor/selection/select_cursor.h"
#include "engine/input/pointers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

using namespace velmor::physics::craft;

namespace {

bool IsEditing() { return CraftStateManager::PlayMode() == PLAY_MODE::CRAFT; }

// One part is selected as itself, while two or more become a temporary group. An empty list makes
// no sound and no selection.
void Select(const std::vector<Ref<Object>>& parts) {
    if (parts.empty()) return;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    if (parts.size() == 1)
        PartsManager::SelectParts(parts.front()->Get<CraftParts>());
    else
        PartsManager::TempGrouping(parts);
}

}  // namespace

void MultipleSelecter::OnCreate() {
    m_Collider = object()->Get<BoxCollider>();
    m_VewImage = object()->FindChild("ViewImage");
}

void MultipleSelecter::AddCraftParts(Ref<Object> _parts) {
    if (std::ranges::count(m_SelectList, _parts) == 0) m_SelectList.push_back(_parts);
}

void MultipleSelecter::SetSize(const Rect& _rect) {
    // A drag from (3, 1) to (1, 2) has the size (-2, 1). The absolute value makes that (2, 1), and
    // the image gets the scale (1, 0.5).
    const Vec2 size = glm::abs(_rect.Size());
    object()->SetPosition({_rect.Center(), 0});
    m_Collider->SetSize(size);
    m_VewImage->SetLocalScale({size / 2.f, 1});
}

void MultipleSelecter::OnOverlapEnter(Collider& other) {
    if (const Ref<CraftParts> part = PartsTouchEvent::PartOf(other); part && part->MultipleSelect())
        AddCraftParts(part->object());
}

void MultipleSelecter::OnOverlapExit(Collider& other) {
    const Ref<CraftParts> part = PartsTouchEvent::PartOf(other);
    // Only a listed part is released, so one that MultipleSelect turned down on entering is left
    // alone.
    if (part && std::erase(m_SelectList, part->object()) > 0) part->ReleaseSelect();
}

void MultipleSelectManager::OnCreate() {
    if (m_Instance) return Destroy(object());
    m_Instance = this;
    Pointers::AddPicker(this);
}

void MultipleSelectManager::OnStart() {
    const Ref<Object> box = Instantiate(define::CraftPrefabPath::MULTIPLE_SELECTER, m_CursorParant);
    m_MultipleSelect = box->Get<MultipleSelecter>();
    box->SetActive(false);
}

Ref<Object> MultipleSelectManager::Pick(Vec2 pixel) const {
    return IsEditing() && Camera::Main()->PixelRect().Contains(pixel) ? object() : nullptr;
}

void MultipleSelectManager::OnPointerDown(const PointerEvent& event) {
    // A further finger starts no box, so the rectangle stays with the finger that began it.
    if (Pointers::HeldCount() > 1) return;
    // While this is set, PartsTouchEvent ignores presses on parts.
    m_IsDrag = true;
    m_PointerID = event.id;
    if (SelectCursor::IsSelect()) {
        PartsManager::DeselectParts();
        PartsManager::SortParts();
    }
    m_Rect.min = m_Rect.max = Camera::Main()->ScreenToWorld(event.position);
}

void MultipleSelectManager::OnDrag(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    m_Rect.max = Camera::Main()->ScreenToWorld(event.position);
    // The box appears at the first drag and not at the press, so a plain tap only deselects.
    m_MultipleSelect->object()->SetActive(true);
    m_MultipleSelect->SetSize(m_Rect);
}

void MultipleSelectManager::OnPointerUp(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    m_IsDrag = false;
    m_MultipleSelect->object()->SetActive(false);
    // Takes the parts out, so that the next drag starts with an empty list.
    const auto parts = std::exchange(m_MultipleSelect->SelectList(), {});
    if (!event.cancelled && IsEditing()) return Select(parts);
    for (const Ref<Object>& part : parts)
        if (part) part->Get<CraftParts>()->ReleaseSelect();
}
