#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"

/// What the editor's dialogs and their panels share. OK acts only once the player has changed something: that is the
/// boolean "IsUpdate" of its animator. A control's handler also runs when code sets the control, which must not count.
class EditorPanel {
public:
    /// The OK button's.
    Ref<Animator> m_ButtonAnimator;

protected:
    static void Click();

    bool IsOkOffered() const { return m_ButtonAnimator->GetBool("IsUpdate"); }
    void OfferOk(bool _isOffered = true) const { m_ButtonAnimator->SetBool("IsUpdate", _isOffered); }
    bool IsPlayerChange() const { return !m_IsInit && !m_IsUpdate; }
    /// Clicks and offers OK if the change is the player's, and tells whether it is.
    bool AcceptChange() const;

    /// Set until the controls have been filled, and while the panel changes them itself.
    bool m_IsInit = true, m_IsUpdate = false;
};
