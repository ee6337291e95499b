/*
 * Takes one fader through a change of scene. StartFadeOut creates it, and the end of that
 * animation runs the caller's action. The fader then stays until StartFadeIn triggers the second
 * animation, whose end unlocks input, runs the other action and destroys the fader. RemoveFade
 * ends the sequence early without running an action.
 */
#include "app/fade_manager.h"

#include "app/event_system_monitor.h"

bool FadeManager::StartFadeOut(Action _endAction) {
    if (m_Instance) return false;
    const Ref<Object> fader = Instantiate(kTemplatePath);
    m_Instance = fader->Get<FadeManager>();
    m_Instance->m_FadeOutEndAction = std::move(_endAction);
    m_Instance->m_Animator = fader->Get<Animator>();
    m_Instance->m_Animator->SetTrigger("FadeOut");
    fader->KeepAcrossScenes();
    return true;
}

void FadeManager::StartFadeIn(Action _endAction) {
    if (!m_Instance) return;
    EventSystemMonitor::SetActive(false);
    m_Instance->m_FadeInEndAction = std::move(_endAction);
    m_Instance->m_IsStartFadeIn = true;
    m_Instance->m_Animator->SetTrigger("FadeIn");
}

void FadeManager::RemoveFade() {
    if (!m_Instance) return;
    EventSystemMonitor::SetActive(true);
    Destroy(std::exchange(m_Instance, nullptr)->object());
}

void FadeManager::FadeOutAction() {
    if (m_FadeOutEndAction) m_FadeOutEndAction();
}

void FadeManager::FadeInAction() {
    // An end event that comes before StartFadeIn must not remove the fader, which still has to
    // cover the load.
    if (!m_IsStartFadeIn) return;
    EventSystemMonitor::SetActive(true);
    // Should the action throw, a fader left behind would refuse every later change of scene.
    if (m_FadeInEndAction) Guarded("the end of a fade-in", m_FadeInEndAction);
    m_Instance = nullptr;
    Destroy(object());
}
