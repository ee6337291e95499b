#include "editor/selection/parts_touch_event.h"

#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "editor/selection/multiple_select_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

using velmor::physics::craft::PartsManager;

Ref<CraftParts> PartsTouchEvent::PartOf(const Collider& _collider) {
    const Ref<PartsTouchEvent> target = _collider.object()->Get<PartsTouchEvent>();
    return target ? target->Parts() : nullptr;
}

void PartsTouchEvent::OnCreate() { m_GameCamera = Camera::Main(); }

void PartsTouchEvent::OnPointerDown(const PointerEvent& event) {
    if (MultipleSelectManager::IsDrag() || *m_PointerID >= 0) return;
    *m_PointerID = event.id;
    if (!SelectCursor::IsSelect(m_CraftParts)) {
        SoundManager::PlaySE(SoundManager::kButtonSE);
        PartsManager::SortParts();
        PartsManager::SelectParts(m_CraftParts);
    }
    SelectCursor::SetIsPush(true);
}

void PartsTouchEvent::OnDrag(const PointerEvent& event) {
    if (event.id != *m_PointerID || !SelectCursor::IsSelect(m_CraftParts)) return;
    const Vec2 point = m_GameCamera->ScreenToWorld(event.position);
    const Vec2 step = point - std::exchange(m_PrevPos, point);
    SelectCursor::NoteGesture();
    if (!std::exchange(*m_IsDrag, true)) return SelectCursor::StartCloseCursor();

    Object& part = *m_CraftParts->object();
    part.SetLocalPosition(part.LocalPosition() + Vec3(step, 0));
    SelectCursor::Reselect();
}

void PartsTouchEvent::OnPointerUp(const PointerEvent& event) {
    if (event.id != *m_PointerID) return;
    *m_PointerID = -1;
    SelectCursor::SetIsPush(false);
    if (std::exchange(*m_IsDrag, false)) SelectCursor::RecordGesture();
    // A second finger may have deleted the part meanwhile, and a cursor without a selection would offer buttons that
    // act on nothing.
    if (!SelectCursor::IsSelect()) return;
    // A cord end learns what it lies over only in the physics step after its last move.
    SelectCursor::Reselect();
    SelectCursor::SetActive(true);
}
