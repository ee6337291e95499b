#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"
#include "engine/ui/text_field.h"

/// A modal text editor outside DialogManager. The caller polls IsEnd, takes InputText and calls CloseDialog.
class DialogTextInput : public Component {
public:
    Ref<ui::TextField> m_InputField;
    /// Mirrors the field.
    Ref<ui::Text> m_TextField;

    /// False when one is already open or the template is unusable.
    static bool StartDialog(Ref<ui::Area> _parant, std::string_view _text);
    static Ref<DialogTextInput> Instance() { return m_Instance; }
    /// What was confirmed with OK, until the dialog has closed.
    static std::string InputText() { return m_Instance ? m_Instance->m_InputText : ""; }
    /// OK was pressed and CloseDialog has not been called since.
    static bool IsEnd() { return m_Instance && m_Instance->m_IsEnd; }
    static void CloseDialog();

    void PushButtonOK();
    void PushButtonCansel();
    void InputValueChange() { m_TextField->text = m_InputField->Value(); }
    void OpenAnimaEnd();
    void CloseAnimaEnd();

private:
    void Close(bool confirmed);

    static inline Ref<DialogTextInput> m_Instance;
    Ref<Animator> m_Animator;
    std::string m_InputText;
    bool m_IsEnd = false;
};
