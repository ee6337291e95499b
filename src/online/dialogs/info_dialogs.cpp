#include "online/dialogs/info_dialogs.h"

#include "online/connectors/craft_information_connecter.h"
#include "online/display_text.h"
#include "online/records/category_tags.h"

void DialogInfo::Init() {
    AllowScrolling(false);
    LoadThumbnail();
    const std::optional<Release> release = ReleaseOf(Slot().ReleaseState);
    m_No->text = SlotNumberText(Slot().SlotNo);
    m_Condition->text = Slot().PublicFlag && release ? ReleaseLabel(*release) : "非公開";
    m_Title->text = Slot().Title;
    m_Tag->text = CategoryTagManager::GetTagName(Slot().CategoryTagID);
    m_Comment->text = Slot().Description;
    m_Scroll->SetPosition(1);
}

void DialogInfo::AllowScrolling(bool allowed) const {
    m_Scroll->SetEnabled(allowed);
    m_Scroll->bar->object()->SetActive(allowed);
}

void DialogInfo::PushEdit() {
    Click();
    m_IsLoadThumbnail = false;
    OpenChild(DialogManager::StartDialogInfoEdit);
}

void DialogInfo::PushCancel() {
    m_IsLoadThumbnail = false;
    Dismiss();
}

void DialogInfoEdit::PushOk() {
    Click();
    const CraftDataCommentary info = Form().Read();
    CraftInformationConnecter::StartUpdataCraftInformation(info.Title, info.CategoryTagID, info.Description, false);
}
