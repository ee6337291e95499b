/*
 * Holds the manager's openers, each of which ends in Open with a template path. Dialogs that need
 * values go through OpenWith, whose callback passes them on once the dialog exists. Busy
 * indicators first check the type of the current dialog, editor panels are started with
 * DialogBase::StartUI, and the remaining dialogs need only their path. While another dialog is
 * showing, each of these requests waits for it to close.
 */
#include "app/dialogs/busy_indicators.h"
#include "app/dialogs/dialog_common.h"
#include "app/dialogs/dialog_manager.h"
#include "craft/resource_paths.h"
#include "online/dialogs/dialog_craft_detail_data.h"
#include "online/dialogs/dialog_share.h"

using Path = velmor::physics::craft::define::DialogPrefabPath;

void DialogManager::StartDialogCommon(const std::string& _message, const Action& _ok, const std::string& _okText,
                                      const Action& _yes, const std::string& _yesText, const Action& _no,
                                      const std::string& _noText) {
    // The callback may run long after this call, once another dialog has closed, so it captures
    // copies of the strings and actions and not the caller's references. InitParams takes the
    // actions by value and moves its own copies on.
    OpenWith<DialogCommon>(Path::DIALOG_COMMON, [=](DialogCommon& dialog) {
        dialog.InitParams(_message, _ok, _okText, _yes, _yesText, _no, _noText);
    });
}

void DialogManager::StartDialogShareCraftData(int64_t _craftId, const std::string& _title,
                                              const std::string& _userName) {
    // The template must carry a DialogShare: OpenWith casts to a reference, and a dialog of
    // another type makes that cast throw std::bad_cast.
    OpenWith<DialogShare>(Path::DIALOG_SHARE,
                          [=](DialogShare& dialog) { dialog.SetShareCraftData(_craftId, _title, _userName); });
}

void DialogManager::StartDialogShareUserInfo(const std::string& _userName, int32_t _uploadCount,
                                             int32_t _thumbsupCount) {
    // Uses the same template as sharing a craft; which setter is called decides what the dialog
    // shares.
    OpenWith<DialogShare>(Path::DIALOG_SHARE, [=](DialogShare& dialog) {
        dialog.SetShareUserData(_userName, _uploadCount, _thumbsupCount);
    });
}

void DialogManager::StartDialogCraftDetailData(const CraftDetailData& _detailData) {
    // The capture copies the record, so the caller's reference need not outlive this call.
    OpenWith<DialogCraftDetailData>(Path::DIALOG_CRAFT_DETAIL_DATA,
                                    [=](DialogCraftDetailData& dialog) { dialog.SetCraftDetailData(_detailData); });
}

void DialogManager::StartConnectting() {
    // Compares the current dialog only, not the pending request. If a message is still closing, a
    // second call passes the test too, but it merely replaces the pending request with an equal
    // one.
    if (!ShowingDialog().As<UIConnecting>()) Open(Path::UI_CONNECTING);
}

void DialogManager::StartLoading() {
    if (!ShowingDialog().As<UILoading>()) Open(Path::UI_LOADING);
}

void DialogManager::StartDownLoading() {
    if (!ShowingDialog().As<UIDownloading>()) Open(Path::UI_DOWNLOADING);
}

void DialogManager::CloseConnecting() {
    // The type check keeps a late call from closing a message or panel that has taken the
    // indicator's place. With no dialog, or one of another type, nothing happens.
    if (const auto indicator = ShowingDialog().As<UIConnecting>()) indicator->CloseDialog();
}

void DialogManager::CloseLoading() {
    if (const auto indicator = ShowingDialog().As<UILoading>()) indicator->CloseDialog();
}

// Only the starter differs for these panels; the backdrop, the waiting and the closing follow the
// same path as for dialogs.
void DialogManager::StartPartsList() { Open(Path::UI_PARTS_LIST_VIEW, DialogBase::StartUI); }
void DialogManager::StartPartsParam() { Open(Path::UI_PARAM_VIEW, DialogBase::StartUI); }
void DialogManager::StartElasticParam() { Open(Path::UI_ELASTIC_PARAM_VIEW, DialogBase::StartUI); }
void DialogManager::StartSettings() { Open(Path::UI_SETTINGS, DialogBase::StartUI); }

// With no hand-over given, Open skips that step, so these dialogs get no values from their opener.
void DialogManager::StartDialogConf() { Open(Path::DIALOG_CONF); }
void DialogManager::StartDialogInfo() { Open(Path::DIALOG_INFO); }
void DialogManager::StartDialogInfoEdit() { Open(Path::DIALOG_INFO_EDIT); }
void DialogManager::StartDialogCheckPrivate() { Open(Path::DIALOG_CHECK_PRIVATE); }
void DialogManager::StartDialogNotEdit() { Open(Path::DIALOG_NOT_EDIT); }
void DialogManager::StartDialogClosedCraftData() { Open(Path::DIALOG_CLOSED_CRAFT_DATA); }
void DialogManager::StartDialogUpdatedInformation() { Open(Path::DIALOG_UPDATED_INFO); }
void DialogManager::StartDialogCheckReturn() { Open(Path::DIALOG_CHECK_RETURN); }
void DialogManager::StartDialogCheckSave() { Open(Path::DIALOG_CHECK_SAVE); }
void DialogManager::StartDialogCheckAllDelete() { Open(Path::DIALOG_CHECK_ALL_DELETE); }
void DialogManager::StartDialogCheckUpload() { Open(Path::DIALOG_CHECK_UPLOAD); }
void DialogManager::StartDialogStepUpload() { Open(Path::DIALOG_STEP_UPLOAD); }
void DialogManager::StartDialogFixedUpload() { Open(Path::DIALOG_FIXED_UPLOAD); }
void DialogManager::StartDialogUpDataUserInfoTitle() { Open(Path::DIALOG_UPDATE_USER_INFO_TITLE); }
void DialogManager::StartDialogUpDataUserInfo() { Open(Path::DIALOG_UPDATE_USER_INFO); }
void DialogManager::StartDialogUploadedMessage() { Open(Path::DIALOG_UPLOADED_MESSAGE); }
void DialogManager::StartDialogInputHandoffCode() { Open(Path::DIALOG_INPUT_HANDOFF_CODE); }
void DialogManager::StartDialogCreateHandoffCode() { Open(Path::DIALOG_CREATE_HANDOFF_CODE); }
void DialogManager::StartDialogShowHandoffCode() { Open(Path::DIALOG_SHOW_HANDOFF_CODE); }
void DialogManager::StartDialogCheckCreateHandoffCode() { Open(Path::DIALOG_CHECK_CREATE_HANDOFF_CODE); }
