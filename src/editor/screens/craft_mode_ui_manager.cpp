/*
 * Answers the taps on the editor's button bar and keeps its buttons in step with the selection and
 * the edit history. The static calls that touch the bar go through m_Instance and do nothing while
 * it is null. A handler that changes the mode first drops the selection, except for the temporary
 * test, which needs it, and then hands over through CraftStateManager::SetPlayMode. A test play
 * starts in ChengePhysics, which saves the parts list that ReturnToEditor in the game UI loads
 * again.
 */
#include "editor/screens/craft_mode_ui_manager.h"

#include "app/dialogs/dialog_manager.h"
#include "app/fade_manager.h"
#include "app/sound_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/floor_manager.h"
#include "craft/tags.h"
#include "editor/history/history_manager.h"
#include "editor/history/history_mode_ui_manager.h"
#include "editor/screens/grid_manager.h"
#include "editor/screens/zoom_mode_ui_manager.h"
#include "editor/selection/multiple_select_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/ui/animator.h"
#include "platform/links.h"

using namespace velmor::physics::craft;

namespace {

constexpr float kNarrowestCanvas = 960;

void Click() { SoundManager::PlaySE(SoundManager::kButtonSE); }

/// Most buttons do nothing while another finger drags a selection box.
bool ClickUnlessBoxSelecting() {
    // A refused tap makes no sound either, since the click is played only after this check.
    if (MultipleSelectManager::IsDrag()) return false;
    Click();
    return true;
}

void Deselect() {
    // Without a selection the parts are not sorted again.
    if (!SelectCursor::IsSelect()) return;
    PartsManager::DeselectParts();
    PartsManager::SortParts();
}

/// A cord is copied whole, and only while both its ends are free.
bool CanCopy(const CraftParts& part) {
    // For a part that is no cord end, one cord end among its children is enough to refuse. For a
    // cord end, the other end must exist and neither may be connected.
    const Ref<ElasticCordObject> end = part.ElasticCord();
    if (!end) return !part.object()->GetInChildren<ElasticCordObject>();
    return end->LinkObject() && !end->IsConnected() && !end->LinkObject()->IsConnected();
}

}  // namespace

void CraftModeUIManager::SetSelectCategory(Category _category) {
    if (m_Instance) m_Instance->m_SelectCategory = std::move(_category);
}

void CraftModeUIManager::SetLastSelectCategory(Category _category) {
    if (m_Instance) m_Instance->m_LastSelectCategory = std::move(_category);
}

void CraftModeUIManager::SetPageScrollValue(float _value) {
    if (m_Instance) m_Instance->m_PageScrollValue = _value;
}

void CraftModeUIManager::OnStart() {
    CenterInBands(kNarrowestCanvas);
    m_ButtonHistory->SetEnabled(HistoryManager::HistorySize() > 0);
}

void CraftModeUIManager::SetActive(bool _isActive) {
    ModeScreen::SetActive(_isActive);
    if (!_isActive) return;
    // ButtonHistoryActive does nothing while this object is inactive, so the base class handles
    // the switch first. Both calls catch up on what changed while the bar was hidden.
    ButtonHistoryActive(HistoryManager::HistorySize() > 0);
    CheckUseSelectUI();
}

void CraftModeUIManager::SetButtonUse(bool _isUse, ui::Button& _button) {
    _button.SetEnabled(_isUse);
    // Only the animation depends on a live animator; the enabled state above is set in either
    // case.
    if (const Ref<Animator> animator = _button.object()->Get<Animator>(); animator && animator->IsLive())
        animator->SetTrigger(_isUse ? "Open" : "Close");
}

void CraftModeUIManager::CheckUseSelectUI() {
    if (!m_Instance) return;
    const Ref<CraftParts> selected = SelectCursor::GetSelectParts();
    // A cord end can be deleted and perhaps copied, but not put to the temporary test. With
    // nothing selected, all three buttons are switched off.
    SetButtonUse(selected && !selected->ElasticCord(), *m_Instance->m_ButtonStabilize);
    SetButtonUse(selected && CanCopy(*selected), *m_Instance->m_ButtonCopy);
    SetButtonUse(bool(selected), *m_Instance->m_ButtonDelete);
}

void CraftModeUIManager::CheckGotoPysics() {
    if (m_Instance) m_Instance->m_ButtonPysics->SetActive(true);
}

// A call during a box selection or on a hidden bar is dropped, not stored. SetActive works the
// state out anew from the history size when the bar next opens.
void CraftModeUIManager::ButtonHistoryActive(bool _isActive) {
    if (m_Instance && m_Instance->object()->IsActive() && !MultipleSelectManager::IsDrag())
        SetButtonUse(_isActive, *m_Instance->m_ButtonHistory);
}

void CraftModeUIManager::OpenParams() {
    if (m_Instance) DialogManager::StartPartsParam();
}

void CraftModeUIManager::OpenElasticParams() {
    if (m_Instance) DialogManager::StartElasticParam();
}

void CraftModeUIManager::LeaveToMenu() {
    FadeManager::StartFadeOut([] {
        HistoryManager::ResetHistory();
        *SceneVurizozData::NextMenuPage = define::MENU_PAGE::CRAFT;
        // Comes last: by then the history is empty and the page to open is stored.
        CraftStateManager::EnterMenu();
    });
}

void CraftModeUIManager::ChengePhysics() {
    // For this mode GameUIManager::ChangeStateUI shows none of its screens and switches the event
    // system off, so it is set before anything is rebuilt.
    CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
    GridManager::ViewGrid(false);
    FloorManager::SetEnableFloor(true);
    // The editor is rebuilt from this list after the test, so it is saved before ChangePhysicsMode
    // touches the parts.
    PartsManager::SavePartsList();
    ZoomModeUIManager::ResetZoom();
    PartsManager::ChangePhysicsMode();
}

void CraftModeUIManager::PushButtonPartsList() {
    if (ClickUnlessBoxSelecting()) DialogManager::StartPartsList();
}

void CraftModeUIManager::PushButtonPartsDelete() {
    Click();
    PartsManager::DeleteSelectParts();
}

void CraftModeUIManager::PushButtonSave() {
    if (!ClickUnlessBoxSelecting()) return;
    // Nothing is saved here: an edited craft leads to a dialog, an unedited one straight to the
    // menu.
    Deselect();
    if (HistoryManager::IsEdited())
        DialogManager::StartDialogCheckReturn();
    else
        LeaveToMenu();
}

void CraftModeUIManager::PushButtonPhysicsMode() {
    if (!ClickUnlessBoxSelecting()) return;
    // The selection is dissolved before ChengePhysics saves the parts list.
    Deselect();
    SelectCursor::SetActive(false);
    ChengePhysics();
}

void CraftModeUIManager::PushButtonZoomMode() {
    if (!ClickUnlessBoxSelecting()) return;
    Deselect();
    // Lines that were out of view may come into it while zooming, so all are switched on.
    // PushBottonZoomModeEnd hides the unseen ones again.
    GridManager::StartGridSetting();
    CraftStateManager::SetPlayMode(PLAY_MODE::ZOOM);
}

void CraftModeUIManager::PushButtonDuplicate() {
    Click();
    const Ref<CraftParts> selected = SelectCursor::GetSelectParts();
    // The tag picks the copy routine for a cord end; an empty selection takes the other branch.
    if (selected && selected->object()->Tag() == define::Tag::TAG_ELASTIC_CODE)
        PartsManager::ReplicateSelectElasticCord();
    else
        PartsManager::ReplicateSelectParts();
}

void CraftModeUIManager::PushButtonGoal() {
    if (ClickUnlessBoxSelecting()) DialogManager::StartSettings();
}

void CraftModeUIManager::PushButtonHistory() {
    if (!ClickUnlessBoxSelecting()) return;
    Deselect();
    CraftStateManager::SetPlayMode(PLAY_MODE::HISTORY);
    HistoryModeUIManager::CheckButtonView();
}

void CraftModeUIManager::PushButtonTempPhysics() {
    // The selection is checked first, so a tap without one is silent. It is kept, because
    // SelectPartsTempPhysiscs works on it.
    if (!SelectCursor::IsSelect() || !ClickUnlessBoxSelecting()) return;
    FloorManager::SetEnableFloor(true);
    PartsManager::SelectPartsTempPhysiscs();
    CraftStateManager::SetPlayMode(PLAY_MODE::TEMP_PHYSICS);
}

void CraftModeUIManager::PushButtonHelp() {
    if (ClickUnlessBoxSelecting()) platform::Links::OpenSetting("links.editor_help");
}

void TempPhysicsModeUIManager::PushButtonExit() {
    Click();
    // Undoes PushButtonTempPhysics: the floor goes off and the parts return before the mode goes
    // back to CRAFT.
    FloorManager::SetEnableFloor(false);
    PartsManager::TempPhysiscsReturnCraft();
    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
}
