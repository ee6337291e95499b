#include "online/dialogs/upload_dialogs.h"

#include "app/state/scene_vurizoz_data.h"
#include "app/widgets/usable_button.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/history/history_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "online/connectors/craft_data_connect_loader.h"
#include "online/connectors/craft_information_connecter.h"
#include "online/display_text.h"

using namespace velmor::physics::craft;

void DialogCheckUpload::Init() {
    if (IsInMenu()) {
        LoadThumbnail();
    } else {
        m_IsLoadThumbnail = false;
        Capture(m_Texture, nullptr, m_CaptureImage);
    }
    CheckGotoUpload();
}

void DialogCheckUpload::CheckGotoUpload() {
    m_IsGotoUpload = m_CaptureImage->sprite != nullptr;
    ShowUsable(m_ButtonUpload, m_ButtonUploadText, m_IsGotoUpload);
}

void DialogCheckUpload::PushYes() {
    Click();
    if (!m_IsGotoUpload) return;
    if (IsInMenu()) return OpenChild(DialogManager::StartDialogStepUpload);
    DialogManager::RemoveHoldDialog();
    CraftDataConnectLoader::StartCheckNgword(DialogManager::StartDialogStepUpload);
}

void DialogStepUpload::Init() {
    ShowStep(0);
    if (IsInMenu())
        InitToMenu();
    else
        InitToCraft();
}

void DialogStepUpload::InitToMenu() {
    if (Slot().Thumbnail) Slot().Thumbnail->LoadCaptureImage(m_TextureSmall, *m_CaptureImage);
    Form().Show(Slot().Title, Slot().CategoryTagID, Slot().Description);
    m_IsCleared = Slot().ClearFlag;
}

void DialogStepUpload::InitToCraft() {
    Capture(m_TextureSmall, &m_TextureLarge, m_CaptureImage);
    if (const auto document = PhysicsPersonalManager::EditData())
        Form().Show(document->TitleText(), document->CategoryTag(), document->CommentText());
    m_IsCleared = GoalManager::IsCleared();
}

void DialogStepUpload::ShowStep(size_t index) {
    m_StepIndex = index;
    for (size_t step = 0; step < m_StepList.size(); ++step) m_StepList[step]->SetActive(step == index);
    m_ButtonNext->SetActive(!IsLastStep());
    m_ButtonUpload->SetActive(IsLastStep());
}

void DialogStepUpload::ShowConfirmation() const {
    m_ConfSlotID->text = SlotNumberText(*SceneVurizozData::SelectSaveSlotID);
    m_ConfTitle->text = m_EditTitle->Value();
    m_ConfTag->text = m_Tag->Caption();
    m_ConfComment->text = m_EditComment->Value();
    m_ConfCaptureImage->sprite = m_CaptureImage->sprite;
    m_ConfView->SetPosition(1);
}

void DialogStepUpload::UpdateDocument() const {
    const auto document = PhysicsPersonalManager::EditData();
    if (!document) return;
    if (m_TextureSmall && m_TextureLarge) document->UpdateThumbnail(*m_TextureSmall, *m_TextureLarge);
    const CraftDataCommentary info = Form().Read();
    document->UpdateInfo(m_IsCleared, info.Title, info.CategoryTagID, info.Description);
}

void DialogStepUpload::PushNext() {
    Click();
    ShowStep(m_StepIndex + 1);
    if (!IsLastStep()) return;
    ShowConfirmation();
    if (!IsInMenu()) UpdateDocument();
}

void DialogStepUpload::PushPrev() {
    if (m_StepIndex == 0) return Dismiss();
    Click();
    ShowStep(m_StepIndex - 1);
}

void DialogStepUpload::PushUpload() {
    Click();
    if (IsInMenu()) {
        const CraftDataCommentary info = Form().Read();
        return CraftInformationConnecter::StartReleaseCraftData(info.Title, info.CategoryTagID, info.Description);
    }
    const auto onPublished = [] {
        DialogManager::StartDialogFixedUpload();
        HistoryManager::SetIsEdited(false);
    };
    CraftDataConnectLoader::StartUploadCraftDataBeforeCheckAlreadyUpload(true, onPublished, {},
                                                                         *SceneVurizozData::IsSlotDataOverwrite);
}

void DialogFixedUpload::PushShare() {
    Click();
    const int64_t craftID = IsInMenu() ? Slot().CraftID : CraftDataConnectLoader::LastUploadCraftID();
    const std::string title = IsInMenu() ? Slot().Title : CraftDataConnectLoader::LastUploadCraftDataTitle();
    OpenChild([&] { DialogManager::StartDialogShareCraftData(craftID, title, *SceneVurizozData::UserName); });
}

void DialogFixedUpload::PushClose() {
    Click();
    DialogManager::RemoveHoldDialog();
    DialogManager::StartDialogUploadedMessage();
}

void DialogUploadedMessage::PuchClose() {
    Click();
    if (!IsInMenu()) {
        DialogManager::RemoveHoldDialog();
        CraftModeUIManager::LeaveToMenu();
    }
    CloseDialog();
}
