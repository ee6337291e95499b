/*
 * Walks the undo list in both directions: a held button clicks repeatedly, a click becomes one
 * step, and a step hands its entry to ApplyHistory and moves the index that HistoryManager keeps.
 * While a step is still loading, further steps and leaving are both ignored. The index is
 * remembered on opening, and leaving compares it to tell whether anything changed.
 */
#include "editor/history/history_mode_ui_manager.h"

#include "app/sound_manager.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"

using namespace velmor::physics::craft;

namespace {

constexpr std::chrono::milliseconds kRepeatInterval{250};

}  // namespace

void HistoryMoveButton::SetActive(bool _isActive) {
    // A button hidden while held must not go on clicking when it is shown again.
    if (!_isActive) m_Pushed = false;
    object()->SetActive(_isActive);
}

void HistoryMoveButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    m_Pushed = true;
    // Setting the time one interval ahead doubles the first wait: the first repeat comes after 500
    // ms, later ones after 250 ms.
    m_PushTime = Time::Now() + kRepeatInterval;
}

void HistoryMoveButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    m_Pushed = false;
}

void HistoryMoveButton::OnUpdate() {
    if (!m_Pushed || Time::Now() - m_PushTime < kRepeatInterval) return;
    m_PushTime = Time::Now();
    Notify(onClick);
}

void HistoryModeUIManager::SetActive(bool _isActive) {
    ModeScreen::SetActive(_isActive);
    if (_isActive) m_HistoryIndex = HistoryManager::HistoryIndex();
}

void HistoryModeUIManager::CheckButtonView() {
    if (!m_Instance) return;
    // Entries lie between states, so 3 entries give 4 states: at index 1 both buttons show and the
    // text reads 2/4.
    const int position = HistoryManager::HistoryIndex(), count = HistoryManager::HistorySize();
    m_Instance->m_ButtonPrev->SetActive(count > 0 && position > 0);
    m_Instance->m_ButtonNext->SetActive(count > 0 && position < count);
    if (count > 0) m_Instance->m_HistoryNum->text = fmt::format("{}/{}", position + 1, count + 1);
}

void HistoryModeUIManager::Step(HISTORY_ACTION _action) {
    const bool isNext = _action == HISTORY_ACTION::NEXT;
    const int position = std::clamp(HistoryManager::HistoryIndex(), 0, HistoryManager::HistorySize());
    // At index 2, NEXT applies entry 2 and moves to 3, while PREV applies entry 1 and moves to 1.
    const auto entry = HistoryManager::GetHistory(isNext ? position : position - 1);
    if (!entry || m_Step.IsRunning()) return;

    SoundManager::PlaySE(SoundManager::kButtonSE);
    m_Step = StartTask(ApplyHistory(entry, _action));
    HistoryManager::SetHistoryIndex(isNext ? position + 1 : position - 1);
    CheckButtonView();
}

void HistoryModeUIManager::PushBottonExit() {
    if (m_Step.IsRunning()) return;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CraftModeUIManager::CheckGotoPysics();
    if (HistoryManager::HistoryIndex() != m_HistoryIndex) {
        GoalManager::SetIsCleared(false);
        HistoryManager::SetIsEdited(true);
    }
    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
    PartsManager::SortParts();
}
