#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"
#include "engine/ui/area.h"

/// The base of every dialog, full-screen panel and busy indicator that DialogManager shows. The animator beside it
/// calls OpenAnimaEnd after its first state, and CloseAnimaEnd after the one that the trigger "Close" leads to.
/// Input is locked while it opens and closes.
class DialogBase : public ui::Element {
public:
    /// These make a dialog, or a panel as large as the parent, from its template. None, with a logged error, when
    /// that is missing or holds no dialog.
    static Ref<DialogBase> StartDialog(Ref<ui::Area> _parant, std::string_view _path);
    static Ref<DialogBase> StartUI(Ref<ui::Area> _parant, std::string_view _path);

    void CloseDialog();
    void ReInit();

    /// It has begun to close.
    bool IsClose() const { return m_IsClose; }
    /// Set it before asking for a child dialog: this one is then hidden, and comes back when the child closes.
    bool IsClosedHold() const { return m_IsClosedHold; }
    void SetIsClosedHold(bool _hold) { m_IsClosedHold = _hold; }
    /// Its closing brings no held dialog back.
    bool IsConnect() const { return m_IsConnect; }
    void SetIsConnect(bool _connect) { m_IsConnect = _connect; }

    void OpenAnimaEnd();
    void CloseAnimaEnd();

    void OnCreate() final;
    void OnDestroy() final { DesrotyProcess(); }

protected:
    virtual void AwakeProcess() {}
    /// When it is started, and each time it comes back from being held; it is still inactive then.
    virtual void Init() {}
    virtual void OpenedProcess() {}
    virtual void ClosedProcess() {}
    virtual void DesrotyProcess() {}

    Ref<Animator> m_Animator;

private:
    static Ref<DialogBase> Load(Ref<ui::Area> parent, std::string_view path);
    void Begin();

    bool m_IsClose = false, m_IsClosedHold = false, m_IsConnect = false;
};
