#pragma once

#include "app/dialogs/dialog_base.h"
#include "engine/ui/graphic.h"

struct CraftDetailData;

/// Shows the scene's dialogs, one at a time, over a backdrop. A request made while one is showing closes that and
/// opens when it has gone; only the latest request survives. Without a manager nothing happens.
class DialogManager : public Component {
public:
    Ref<ui::Area> m_ParantCanvas;
    Ref<ui::Image> m_BackImage;

    /// No dialog is current. One that is closing still is.
    static bool IsClose() { return !ShowingDialog(); }
    static bool IsHoldDialog() { return m_Instance && !m_Instance->m_HoldList.empty(); }
    static Ref<DialogBase> ShowingDialog();

    /// For DialogBase, at the end of its close animation: holds the dialog if it asks for that, then opens the pending
    /// request or brings back a held dialog.
    static void CloseDialog();
    /// Brings back the dialog held last, destroying the current one.
    static void RestartHoldDialog();
    static void RemoveHoldDialog();

    /// A message with two buttons when there is no `_ok` action and both others are given, and otherwise with one.
    static void StartDialogCommon(const std::string& _message, const Action& _ok, const std::string& _okText,
                                  const Action& _yes = {}, const std::string& _yesText = {}, const Action& _no = {},
                                  const std::string& _noText = {});

    /// The busy indicators. Asking for the one that is current does nothing, even while it closes.
    static void StartConnectting();
    static void StartLoading();
    static void StartDownLoading();
    static void CloseConnecting();
    static void CloseLoading();

    /// The editor's full-screen panels.
    static void StartPartsList();
    static void StartPartsParam();
    static void StartElasticParam();
    static void StartSettings();

    static void StartDialogConf();
    static void StartDialogInfo();
    static void StartDialogInfoEdit();
    static void StartDialogCheckPrivate();
    static void StartDialogNotEdit();
    static void StartDialogClosedCraftData();
    static void StartDialogUpdatedInformation();
    static void StartDialogCheckReturn();
    static void StartDialogCheckSave();
    static void StartDialogCheckAllDelete();
    static void StartDialogCheckUpload();
    static void StartDialogStepUpload();
    static void StartDialogFixedUpload();
    static void StartDialogUpDataUserInfoTitle();
    static void StartDialogUpDataUserInfo();
    static void StartDialogUploadedMessage();
    static void StartDialogInputHandoffCode();
    static void StartDialogCreateHandoffCode();
    static void StartDialogShowHandoffCode();
    static void StartDialogCheckCreateHandoffCode();

    static void StartDialogShareCraftData(int64_t _craftId, const std::string& _title, const std::string& _userName);
    static void StartDialogShareUserInfo(const std::string& _userName, int32_t _uploadCount, int32_t _thumbsupCount);
    static void StartDialogCraftDetailData(const CraftDetailData& _detailData);

    void OnCreate() override { m_Instance = this; }
    void OnStart() override;

private:
    using Starter = Ref<DialogBase> (*)(Ref<ui::Area>, std::string_view);
    using HandOver = std::function<void(DialogBase&)>;

    static void Open(const char* path, Starter start = DialogBase::StartDialog, const HandOver& handOver = {});
    /// For an opener with values: `handOver`, which holds copies of them, gets the new dialog's T after its Init.
    template <class T>
    static void OpenWith(const char* path, const std::function<void(T&)>& handOver) {
        Open(path, DialogBase::StartDialog, [handOver](DialogBase& dialog) { handOver(dynamic_cast<T&>(dialog)); });
    }

    void SetNextAction(Action _action) { m_Action = std::move(_action); }
    void RestoreHeld();
    void BecomeIdle();
    void ShowBackdrop(bool shown) const { m_BackImage->object()->SetActive(shown); }

    static inline Ref<DialogManager> m_Instance;
    Action m_Action;
    Ref<DialogBase> m_Dialog;
    std::vector<Ref<DialogBase>> m_HoldList;
};
