/*
 * Keeps the selected part, places the cursor over it and turns finished gestures into undo
 * entries. Selecting stores the part, shows the cursor and then fits the buttons to it; Reselect
 * repeats that fitting whenever the part has moved or changed. Gestures note what they change as
 * they go, and RecordGesture writes one entry for the lot. Closing runs through the animator,
 * whose closing animation hides the object at its end.
 */
#include "editor/selection/select_cursor.h"

#include <algorithm>

#include "craft/parts/craft_parts.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/resource_paths.h"
#include "editor/history/history_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "editor/selection/select_action_base.h"
#include "engine/render/camera.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"

using namespace velmor::physics::craft;

namespace {

/// Where the cursor's middle may be, in the UI camera's world: from there its buttons stay over the field.
constexpr Rect kRange{{-24, -2.4f}, {-16, 2.5f}};

}  // namespace

void SelectCursor::OnCreate() {
    if (m_Instance) return Destroy(object());
    m_Instance = this;
    m_Animator = object()->Get<Animator>();
    if (!m_UICamera) m_UICamera = object()->GetInParents<ui::Canvas>()->ViewCamera();
}

void SelectCursor::OnStart() {
    if (!IsSelect()) SetActive(false);
}

bool SelectCursor::IsSelect() { return bool(GetSelectParts()); }

bool SelectCursor::IsSelect(Ref<CraftParts> _parts) { return _parts && _parts == GetSelectParts(); }

void SelectCursor::SetIsPush(bool _isPush) {
    if (m_Instance) m_Instance->m_IsPush = _isPush;
}

// `_parts` must not be null. It is stored first because Reselect reads it from the instance, and
// SetActive comes before Reselect because it gathers the buttons on first use.
void SelectCursor::SelectParts(Ref<CraftParts> _parts) {
    if (!m_Instance) return;
    m_Instance->m_Parts = _parts;
    _parts->Select();
    HistoryManager::SetTemporarily(_parts->GetDeployDataList());
    SetActive(true);
    Reselect();
    CraftModeUIManager::CheckUseSelectUI();
}

void SelectCursor::Reselect() {
    if (!IsSelect()) return;
    // Goes from the game's world through screen pixels to the UI camera's world, as the two
    // cameras share only the screen.
    const Vec2 pixel = Camera::Main()->WorldToScreen(m_Instance->m_Parts->object()->Position());
    const Vec2 point = m_Instance->m_UICamera->ScreenToWorld(pixel);
    // A part at x = -15 leaves the cursor at -16, the edge of the range. Arrange below therefore
    // gets the unclamped point, turned into the cursor's space after this move, to see where the
    // part really lies.
    GetTransform()->SetPosition({glm::clamp(point, kRange.min, kRange.max), 0});

    // SetIcon has to come first, since Arrange passes over buttons that are switched off.
    for (const Ref<SelectActionBase>& action : m_Instance->m_ActionList) action->SetIcon(*m_Instance->m_Parts);
    SelectActionBase::Arrange(m_Instance->m_ActionList, GetTransform()->WorldMatrix().Inverse().Point(point));
}

void SelectCursor::DeselectParts() {
    if (!IsSelect()) return;
    // The selection is cleared before anything else runs, so IsSelect already gives false in the
    // calls that follow.
    std::exchange(m_Instance->m_Parts, nullptr)->ReleaseSelect();
    for (const Ref<SelectActionBase>& action : m_Instance->m_ActionList) action->PushRelease();
    StartCloseCursor();
    CraftModeUIManager::CheckUseSelectUI();
}

void SelectCursor::DeleteSelectParts() {
    if (!IsSelect()) return;
    // The partner is looked up through the part, so both are destroyed only after that. A partner
    // that is connected stays.
    const Ref<CraftParts> part = std::exchange(m_Instance->m_Parts, nullptr);
    if (const Ref<ElasticCordObject> partner = part->CordPartner(); partner && !partner->IsConnected())
        Destroy(partner->object());
    Destroy(part->object());
    CraftModeUIManager::CheckUseSelectUI();
}

void SelectCursor::NoteGesture(Changed _changed) {
    // Keeps the widest change, which relies on the order of the enum: Selection, BothCordEnds,
    // Selection ends as BothCordEnds.
    if (IsSelect()) m_Instance->m_Unrecorded = std::max(m_Instance->m_Unrecorded, _changed);
}

void SelectCursor::RecordGesture() {
    if (!m_Instance) return;
    // Cleared even when the selection has gone, so that the note does not end up in the entry of a
    // later selection.
    const Changed changed = std::exchange(m_Instance->m_Unrecorded, Changed::Nothing);
    if (changed == Changed::Nothing || !IsSelect()) return;

    const CraftParts& part = *m_Instance->m_Parts;
    HistoryManager::SetHistorys(changed == Changed::BothCordEnds ? part.GetDeployDataWithPartner()
                                                                 : part.GetDeployDataList());
}

void SelectCursor::StartCloseCursor() {
    if (!m_Instance || !GetTransform()->IsActive()) return;
    m_Instance->m_Animator->ResetTrigger("Open");
    m_Instance->m_Animator->SetTrigger("Close");
}

void SelectCursor::SetActive(bool _isActive) {
    if (!m_Instance && !_isActive) return;
    // Instantiate has to run OnCreate before it returns, because that sets m_Instance, which the
    // next lines use.
    if (!m_Instance)
        Instantiate(define::CraftPrefabPath::SELECT_CURSOR, Object::FindComponent<ui::Canvas>()->object())
            ->SetName("SelectObject");
    if (m_Instance->m_ActionList.empty()) m_Instance->GatherActions();
    GetTransform()->SetActive(_isActive);
    if (!_isActive) return;

    // After a quick drag it is still closing, and would go on to hide.
    m_Instance->m_Animator->ResetTrigger("Close");
    m_Instance->m_Animator->SetTrigger("Open");
}

void SelectCursor::GatherActions() {
    m_ActionList = object()->GetAllInChildren<SelectActionBase>();
    for (const Ref<SelectActionBase>& action : m_ActionList) action->SetUICamera(m_UICamera);
}
