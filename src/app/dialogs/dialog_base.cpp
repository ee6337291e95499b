/*
 * Runs a dialog from template to removal. StartDialog and StartUI load it, lock input and call
 * Init; OpenAnimaEnd unlocks input, CloseDialog starts the closing animation, and CloseAnimaEnd
 * tells DialogManager and destroys the object unless it is held.
 */
#include "app/dialogs/dialog_base.h"

#include "app/dialogs/dialog_manager.h"
#include "app/event_system_monitor.h"

// The hooks are guarded: an exception in one must not leave the game locked behind a half-open dialog.

Ref<DialogBase> DialogBase::StartDialog(Ref<ui::Area> _parant, std::string_view _path) {
    const Ref<DialogBase> dialog = Load(_parant, _path);
    if (!dialog) return {};
    // Only with an animator, since nothing in this class would enlarge the dialog again.
    if (dialog->m_Animator) dialog->object()->SetLocalScale(Vec3(0));
    dialog->Begin();
    return dialog;
}

Ref<DialogBase> DialogBase::StartUI(Ref<ui::Area> _parant, std::string_view _path) {
    const Ref<DialogBase> panel = Load(_parant, _path);
    if (!panel) return {};
    panel->area()->Fill();
    panel->object()->SetLocalScale(Vec3(1));
    panel->Begin();
    return panel;
}

Ref<DialogBase> DialogBase::Load(Ref<ui::Area> parent, std::string_view path) {
    const Ref<Object> root = Instantiate(path, parent->object());
    if (!root) return {};
    const Ref<DialogBase> dialog = root->Get<DialogBase>();
    if (!dialog || !dialog->area()) {
        Log::Error("The template {} holds no dialog", path);
        // The object already hangs under the parent, so a useless one must be removed.
        Destroy(root);
        return {};
    }
    dialog->area()->SetAnchoredPosition(Vec2(0));
    return dialog;
}

void DialogBase::Begin() {
    EventSystemMonitor::SetActive(false);
    ReInit();
}

void DialogBase::CloseDialog() {
    if (m_IsClose) return;
    // Without an animator no state would ever call CloseAnimaEnd, so it is called directly.
    if (!m_Animator) return CloseAnimaEnd();
    EventSystemMonitor::SetActive(false);
    m_Animator->SetTrigger("Close");
    m_IsClose = true;
}

void DialogBase::ReInit() {
    // A dialog that comes back from being held must be able to close again.
    m_IsClose = m_IsClosedHold = false;
    Guarded("a dialog's Init", [&] { Init(); });
}

void DialogBase::OpenAnimaEnd() {
    Guarded("a dialog's OpenedProcess", [&] { OpenedProcess(); });
    EventSystemMonitor::SetActive(true);
}

void DialogBase::CloseAnimaEnd() {
    Guarded("a dialog's ClosedProcess", [&] { ClosedProcess(); });
    DialogManager::CloseDialog();
    // ClosedProcess has already run, so a hold it sets still counts here.
    if (!m_IsClosedHold) Destroy(object());
}

void DialogBase::OnCreate() {
    // Set before AwakeProcess, so that derived classes can use it there.
    m_Animator = object()->Get<Animator>();
    AwakeProcess();
}
