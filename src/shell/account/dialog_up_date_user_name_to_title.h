#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/text_field.h"

/// The first start's question: a name, and consent to the terms.
class DialogUpDateUserNameToTitle final : public DialogBase {
public:
    Ref<ui::TextField> m_EditName;
    Ref<ui::Toggle> m_Toggle;
    Ref<ui::Button> m_ButtonStart;
    Ref<ui::Text> m_ButtonStartText;

    void EndEditUserName();
    void ChangeToggleValue();
    void PushButtonRule();
    void PushButtonStart();

private:
    void Init() override;
    void CheckGotoMain();

    bool m_isGotoMain = false;
};
