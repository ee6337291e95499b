/*
 * Builds the dialogs for the first start, renaming and the handoff of data, and registers each
 * builder under its prefab path. A builder creates the dialog component with its panel, adds texts
 * and controls, binds the buttons to the component's methods and stores the controls that the
 * component works on later. Where there is a text field, its end of editing is bound too, and the
 * confirming button and its caption are kept in fields. The code input also chooses its wording
 * from the state of the device, which must be settled before that dialog is built.
 */
#include "craft/resource_paths.h"
#include "online/statistics/ranking_manager.h"
#include "online/webapi/preference.h"
#include "scenes/theme/theme.h"
#include "shell/account/dialog_up_date_user_name_to_title.h"
#include "shell/account/handoff_dialogs.h"
#include "shell/title/title_manager.h"

using namespace theme;
using velmor::physics::craft::define::DialogPrefabPath;

namespace {

// The limit is also written out in the label of both name fields, so the two texts have to change
// along with it.
constexpr size_t kNameLength = 32;

Ref<Object> BuildFirstStart() {
    auto [dialog, panel] = Dialog<DialogUpDateUserNameToTitle>({620, 0});
    panel.Title("Brixへようこそ");
    panel.Message("あなたの名前を決めてください。\n公開したクラフトに、作者として表示されます。");
    FIELD(dialog, m_EditName) = panel.Field("名前（32文字まで）", kNameLength);
    // The input takes a bare action, while buttons take the whole handler, hence .action. It is
    // assigned through the field that the line above has just filled.
    dialog->m_EditName->onEndEdit = BIND(dialog, EndEditUserName).action;

    const auto terms = panel.Row();
    FIELD(dialog, m_Toggle) = terms.Toggle(BIND(dialog, ChangeToggleValue), "利用規約に同意する");
    terms.Button(BIND(dialog, PushButtonRule), "利用規約を読む").Width(220);

    // Buttons returns the confirming button, here the single one. The dialog keeps the button and
    // its caption separately, so it can change either without searching the tree.
    const auto start = panel.Buttons({BIND(dialog, PushButtonStart), "はじめる"});
    dialog->m_ButtonStart = start;
    dialog->m_ButtonStartText = start.Caption();
    return dialog->object();
}

Ref<Object> BuildRename() {
    auto [dialog, panel] = Dialog<DialogUpDateUserName>({580, 0});
    panel.Title("名前の変更");
    FIELD(dialog, m_EditName) = panel.Field("名前（32文字まで）", kNameLength);
    dialog->m_EditName->onEndEdit = BIND(dialog, EndEditUserName).action;

    // With two choices, the returned button is the second, so the confirming choice has to stay
    // last. If the order were swapped, m_ButtonChange would hold the cancel button.
    const auto change =
        panel.Buttons({BIND(dialog, PushButtonClose), "やめる"}, {BIND(dialog, PushButtonChange), "変更する"});
    dialog->m_ButtonChange = change;
    dialog->m_ButtonChangeText = change.Caption();
    return dialog->object();
}

Ref<Object> BuildHandoffGuide() {
    auto [dialog, panel] = Dialog<DialogCreateHandoffCode>({760, 0});
    panel.Title("データの引き継ぎ");

    const Box book = panel.Child("Pages").Height(190);
    const std::pair<const char*, const char*> pages[] = {
        {"1. いまの端末で", "「IDを発行する」を押して、表示された引き継ぎIDを控えます。"},
        {"2. 新しい端末で", "同じサーバーにつないでゲームを起動し、最初の画面で引き継ぎIDを入力します。"},
        {"3. 引き継いだあと", "クラフトと名前は新しい端末に移り、いまの端末では遊べなくなります。"}};
    // The pages share one place at the top of the book and would cover each other if shown
    // together; which one is visible is up to the dialog. They enter m_PageList in reading order,
    // so moving an entry of the array moves the page.
    for (const auto& [heading, text] : pages) {
        const auto page = book.Card().Size({540, 150}).Dock(kTop);
        page.Heading(heading);
        page.Paragraph(text);
        dialog->m_PageList.push_back(page.object());
    }
    book.IconButton(BIND(dialog, PushBack), "back", "").Dock(kLeft, {0, 20});
    book.IconButton(BIND(dialog, PushNext), "forward", "").Dock(kRight, {0, 20});
    // Left empty, as the page number depends on where the reader is.
    FIELD(dialog, m_PageIndex) = book.Label("", {kSmallSize, kMuted, TextAlign::Center}).Band(kBottom, 28);

    const auto buttons = panel.Row();
    buttons.Button(BIND(dialog, PushClose), "とじる").Flex();
    buttons.Button(BIND(dialog, PushInputID), "IDを入力する").Flex();
    buttons.MainButton(BIND(dialog, PushCreateID), "IDを発行する").Flex();
    return dialog->object();
}

Ref<Object> BuildCheckIssue() {
    auto [dialog, panel] = Dialog<DialogCheckCreateHandoffCode>({680, 0});
    panel.Title("引き継ぎIDの発行");
    panel.Message(
        "発行すると、この端末でも次の起動のときに\n引き継ぎIDの入力が必要になります。\n引き継ぎIDを発行しますか？");
    panel.Buttons({BIND(dialog, PushNo), "やめる"}, {BIND(dialog, PushYes), "発行する"});
    return dialog->object();
}

// Holds plain pointers and owns nothing. The texts must outlive the dialog's construction, as the
// string literals below do.
struct InputWording {
    const char *title, *message, *closeCaption;
};

/// What closing the code input leads to depends on the device, and the dialog says so.
InputWording ChooseInputWording() {
    // The order of the tests matters. A device without a user ID is new, even if the title is
    // showing, so this comes first. With an ID, the title screen means that a code was already
    // issued here; anywhere else the player is about to replace the data in use.
    if (!velmor::physics::craft::webapi::BrixWebApiPreference::UserId())
        return {
            "ゲームをはじめる・引き継ぐ",
            "はじめて遊ぶ方は「新しくはじめる」を押してください。\nほかの端末から続ける方は、引き継ぎIDを入力します。",
            "新しくはじめる"};
    if (TitleManager::IsShowing())
        return {"引き継ぎIDの入力",
                "この端末では引き継ぎIDを発行済みです。\nここで続けるには、そのIDを入力してください。", "IDを確認する"};
    return {"引き継ぎIDの入力", "引き継ぎIDを入力してください。\nこの端末のいまのデータとは入れ替わります。", "やめる"};
}

Ref<Object> BuildCodeInput() {
    // Read once, before the panel exists. A user ID that appears later does not alter an open
    // dialog, so a new wording needs a new dialog.
    const auto [title, message, closeCaption] = ChooseInputWording();
    auto [dialog, panel] = Dialog<DialogInputHandoffCode>({680, 0});
    panel.Title(title);
    panel.Message(message);
    FIELD(dialog, m_CodeInput) = panel.Field("引き継ぎID", 64);
    dialog->m_CodeInput->onEndEdit = BIND(dialog, EndEditHandoffCode).action;

    const auto send =
        panel.Buttons({BIND(dialog, PushButtonClose), closeCaption}, {BIND(dialog, PushButtonSend), "引き継ぐ"});
    // Kept with its caption for the same reason as in the name dialogs: the dialog has to reach
    // them after the code has been edited.
    dialog->m_ButtonSend = send;
    dialog->m_ButtonSendText = send.Caption();
    return dialog->object();
}

Ref<Object> BuildShowCode() {
    auto [dialog, panel] = Dialog<DialogShowHandoffCode>({680, 0});
    panel.Title("引き継ぎID");
    // Built blank; the code is put in through m_HandoffCodeView.
    FIELD(dialog, m_HandoffCodeView) = panel.Card().Label("", {40, kYellow, TextAlign::Center, true}).Height(60);
    panel.Message("ゲームを起動したときに、このIDを入力してください。\nほかの人には教えないでください。");
    panel.Buttons({BIND(dialog, CloseDialog), "とじる"}, {BIND(dialog, PushCopyHandoffCode), "コピーする"});
    return dialog->object();
}

const RegisterTemplate kFirstStart{DialogPrefabPath::DIALOG_UPDATE_USER_INFO_TITLE, BuildFirstStart};
const RegisterTemplate kRename{DialogPrefabPath::DIALOG_UPDATE_USER_INFO, BuildRename};
const RegisterTemplate kHandoffGuide{DialogPrefabPath::DIALOG_CREATE_HANDOFF_CODE, BuildHandoffGuide};
const RegisterTemplate kCheckIssue{DialogPrefabPath::DIALOG_CHECK_CREATE_HANDOFF_CODE, BuildCheckIssue};
const RegisterTemplate kCodeInput{DialogPrefabPath::DIALOG_INPUT_HANDOFF_CODE, BuildCodeInput};
const RegisterTemplate kShowCode{DialogPrefabPath::DIALOG_SHOW_HANDOFF_CODE, BuildShowCode};

}  // namespace
