#include "online/dialogs/slot_menu_dialogs.h"

#include "app/state/scene_vurizoz_data.h"
#include "app/widgets/usable_button.h"
#include "craft/manager/physics_personal_manager.h"
#include "online/connectors/craft_information_connecter.h"
#include "online/display_text.h"
#include "online/slots/leave_menu.h"

using namespace velmor::physics::craft;

namespace {

/// The dialog is gone before the scene changes, so its manager runs the task.
void Leave(Ref<DialogBase> dialog, PLAY_MODE startMode) {
    dialog->object()->GetInParents<DialogManager>()->StartTask(LeaveMenu(startMode, dialog));
}

}  // namespace

void DialogConf::Init() {
    m_No->text = SlotNumberText(Slot().SlotNo);
    m_Title->text = Slot().Title;
    m_IsPublic = Slot().PublicFlag;
    m_IsCleared = Slot().ClearFlag;
    m_CraftIDView->object()->SetActive(false);
    LoadThumbnail();

    ShowUsable(m_ButtonPublic, m_PublicText, m_IsCleared);
    m_CloseText->object()->SetActive(m_IsPublic);
    m_PublicText->object()->SetActive(!m_IsPublic && m_IsCleared);
    m_NotClearText->object()->SetActive(!m_IsPublic && !m_IsCleared);
    m_PlayButtonClear->SetActive(m_IsCleared);
    m_PlayButtonNotClear->SetActive(!m_IsCleared);
    ShowUsable(m_ButtonShare, m_ButtonShareText, IsPublished());
}

void DialogConf::PushGotoCraft() {
    Click();
    if (IsPublished()) return OpenChild(DialogManager::StartDialogNotEdit);
    // Closing as a held dialog keeps the backdrop up and input locked until the scene changes.
    SetIsClosedHold(true);
    GotoCraftScene();
}

void DialogConf::PushPhysics() {
    Click();
    GotoPhysicsScene();
}

void DialogConf::GotoCraftScene() { Leave(this, PLAY_MODE::LOAD_CRAFT); }

void DialogConf::GotoPhysicsScene() {
    PhysicsPersonalManager::SetProcessCleared({});
    PhysicsPersonalManager::SetProcessAfterCleared({});
    Leave(this, PLAY_MODE::LOAD_PHYSICS);
}

void DialogConf::PushUpload() {
    Click();
    if (m_IsCleared)
        OpenChild(m_IsPublic ? DialogManager::StartDialogCheckPrivate : DialogManager::StartDialogCheckUpload);
}

void DialogConf::PushInfo() {
    Click();
    OpenChild(DialogManager::StartDialogInfo);
}

void DialogConf::PushShare() {
    Click();
    if (!IsPublished()) return;
    OpenChild(
        [] { DialogManager::StartDialogShareCraftData(Slot().CraftID, Slot().Title, *SceneVurizozData::UserName); });
}

void DialogNotEdit::Init() {
    const std::optional<Release> release = ReleaseOf(Slot().ReleaseState);
    if (release == Release::Public) m_Message->text = m_MessageRelease;
    if (release == Release::Suspended) m_Message->text = m_MessageStopRelease;
    if (release == Release::InReview) m_Message->text = m_MessageReview;
}

void DialogCheckPrivate::PushPrivate() {
    Click();
    if (Slot().PublicFlag) CraftInformationConnecter::StartCloseCraftData();
}
