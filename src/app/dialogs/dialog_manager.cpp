/*
 * Runs a single dialog slot, m_Dialog, with one pending request and a stack of held dialogs. Open
 * fills the slot at once when it is free; otherwise it stores itself in m_Action and closes the
 * current dialog, whose end comes back through CloseDialog. There a pending request goes first,
 * then the dialog held last, and failing both the manager goes idle, with the backdrop off and
 * input unlocked.
 */
#include "app/dialogs/dialog_manager.h"

#include "app/event_system_monitor.h"

Ref<DialogBase> DialogManager::ShowingDialog() {
    return m_Instance && m_Instance->m_Dialog && !m_Instance->m_Dialog->IsDoomed() ? m_Instance->m_Dialog : nullptr;
}

void DialogManager::Open(const char* path, Starter start, const HandOver& handOver) {
    if (!m_Instance) return;
    DialogManager& self = *m_Instance;
    if (const Ref<DialogBase> current = ShowingDialog()) {
        // Copies the pointer and not the text, so path must stay valid until the current dialog
        // has closed.
        self.SetNextAction([=] { Open(path, start, handOver); });
        return current->CloseDialog();
    }
    self.ShowBackdrop(true);
    self.m_Dialog = start(self.m_ParantCanvas, path);
    if (!self.m_Dialog) return self.BecomeIdle();
    if (handOver) handOver(*self.m_Dialog);
}

void DialogManager::CloseDialog() {
    const Ref<DialogBase> closing = ShowingDialog();
    if (!closing) return;
    DialogManager& self = *m_Instance;
    if (closing->IsClosedHold()) {
        self.m_HoldList.push_back(closing);
        closing->object()->SetActive(false);
    }
    if (const Action request = std::exchange(self.m_Action, {})) {
        // Without this, Open would find the closing dialog still in the slot and queue the request
        // again.
        self.m_Dialog = nullptr;
        Guarded("opening a dialog", request);
    } else if (IsHoldDialog() && !closing->IsConnect()) {
        self.RestoreHeld();
    } else {
        self.BecomeIdle();
    }
}

void DialogManager::RestartHoldDialog() {
    if (!IsHoldDialog()) return;
    if (const Ref<DialogBase> current = ShowingDialog()) Destroy(current->object());
    m_Instance->ShowBackdrop(true);
    m_Instance->RestoreHeld();
}

void DialogManager::RemoveHoldDialog() {
    if (!m_Instance) return;
    for (const Ref<DialogBase>& held : std::exchange(m_Instance->m_HoldList, {}))
        if (held) Destroy(held->object());
}

void DialogManager::OnStart() { ShowBackdrop(!IsClose()); }

void DialogManager::RestoreHeld() {
    // Last in, first out: when A and then B were held, B comes back first.
    const Ref<DialogBase> held = m_Dialog = m_HoldList.back();
    m_HoldList.pop_back();
    held->ReInit();
    held->object()->SetActive(true);
}

void DialogManager::BecomeIdle() {
    m_Dialog = nullptr;
    EventSystemMonitor::SetActive(true);
    ShowBackdrop(false);
}
