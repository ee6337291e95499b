/*
 * Takes the one open text editor from creation to destruction. StartDialog builds it and publishes
 * it as m_Instance; both buttons and CloseDialog end in Close, which only triggers the animation.
 * CloseAnimaEnd then clears m_Instance and destroys the object, and until that happens a further
 * StartDialog is refused.
 */
#include "app/dialogs/dialog_text_input.h"

#include "app/event_system_monitor.h"
#include "app/sound_manager.h"
#include "craft/resource_paths.h"

using velmor::physics::craft::define::DialogPrefabPath;

bool DialogTextInput::StartDialog(Ref<ui::Area> _parant, std::string_view _text) {
    if (m_Instance) return false;
    const Ref<Object> root = Instantiate(DialogPrefabPath::DIALOG_TEXT_INPUT, _parant->object());
    // Checked before m_Instance is set, so an unusable template leaves nothing open and a later
    // call can try again.
    if (!root || !root->Get<DialogTextInput>() || !root->Get<ui::Area>()) {
        Destroy(root);
        return false;
    }
    root->Get<ui::Area>()->Fill();
    m_Instance = root->Get<DialogTextInput>();
    m_Instance->m_Animator = root->Get<Animator>();
    m_Instance->m_InputField->SetValue(_text);
    return true;
}

void DialogTextInput::CloseDialog() {
    if (m_Instance) m_Instance->Close(false);
}

void DialogTextInput::PushButtonOK() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    m_InputText = m_InputField->Value();
    Close(true);
}

void DialogTextInput::PushButtonCansel() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    Close(false);
}

void DialogTextInput::OpenAnimaEnd() {
    EventSystemMonitor::SetActive(true);
    if (!m_InputField->IsFocused()) m_InputField->Focus();
}

void DialogTextInput::CloseAnimaEnd() {
    EventSystemMonitor::SetActive(true);
    m_Instance = nullptr;
    Destroy(object());
}

void DialogTextInput::Close(bool confirmed) {
    // OK raises the flag that the caller polls. The caller's CloseDialog passes false and lowers
    // it again, while m_InputText stays readable until the animation has ended.
    m_IsEnd = confirmed;
    m_Animator->SetTrigger("Close");
}
