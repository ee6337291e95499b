/*
 * Opens a screen at once but closes it in two stages: SetActive(false) locks input and fires the
 * animator's trigger, and CloseUI later hides the object and unlocks input.
 */
#include "app/widgets/mode_screen.h"

#include "app/event_system_monitor.h"
#include "engine/ui/animator.h"

void ModeScreen::SetActive(bool _isActive) {
    // Completes a pending close first, which gives input back.
    if (_isActive && m_IsAnimate) CloseUI();
    if (_isActive) return object()->SetActive(true);
    if (!object()->IsActive()) return;
    EventSystemMonitor::SetActive(false);
    if (!std::exchange(m_IsAnimate, true)) object()->Get<Animator>()->SetTrigger("Close");
}

void ModeScreen::CloseUI() {
    m_IsAnimate = false;
    EventSystemMonitor::SetActive(true);
    object()->SetActive(false);
}

void ModeScreen::CenterInBands(float _width) const {
    // A canvas 1210 wide with a field of 810 gives 100.
    const float inset = (m_Canvas->Size().x - _width) / 4;
    for (const auto& [side, x] : {std::pair{"Left_UI", inset}, {"Right_UI", -inset}})
        for (const Ref<Object>& child : object()->FindChild(side)->Children()) child->Get<ui::Area>()->SetAnchoredX(x);
}
