/*
 * Builds the dialogs that lead from editing a craft to sharing it: saving, leaving, overwriting,
 * the steps of publishing and the messages after it. Each builder creates a dialog component with
 * its panel, binds the buttons to the component's methods, stores the pieces that may change later
 * in its fields and returns the dialog's object. The registrations at the end tie each builder to
 * a prefab path.
 */
#include "craft/resource_paths.h"
#include "online/dialogs/dialog_share.h"
#include "online/dialogs/save_dialogs.h"
#include "online/dialogs/upload_dialogs.h"
#include "scenes/online/craft_pieces.h"

namespace {

using namespace theme;
using Path = velmor::physics::craft::define::DialogPrefabPath;

/// A thumbnail with a question, and a remark below that, beside it. Gives the thumbnail.
Piece<ui::Image> AddCraftQuestion(const Builder& panel, std::string question, std::string remark) {
    // The thumbnail is the one piece here that still has to be filled, so it alone is given back;
    // the words are fixed.
    const auto row = panel.Row(kPadding);
    const auto thumbnail = AddThumbnail(row);
    const auto words = row.Column(kGap / 2);
    words.Paragraph(std::move(question));
    words.Note(std::move(remark));
    return thumbnail;
}

Ref<Object> BuildCheckSave() {
    auto [dialog, panel] = Dialog<DialogCheckSave>({640, 0});
    panel.Title("クラフトの保存");
    FIELD(dialog, m_CaptureImage) =
        AddCraftQuestion(panel, "このクラフトを保存しますか？", "保存しただけでは公開されません。");
    panel.Buttons({BIND(dialog, PushCancel), "もどる"}, {BIND(dialog, PushSave), "保存する"});
    return dialog->object();
}

Ref<Object> BuildCheckReturn() {
    auto [dialog, panel] = Dialog<DialogCheckReturn>({760, 0});
    panel.Title("メニューにもどる");
    panel.Message("保存していない変更があります。\n保存してからもどりますか？");
    // Three choices get a row of their own instead of Buttons, which takes one or two entries in
    // this file. Saving is the main button.
    const auto buttons = panel.Row();
    buttons.Button(BIND(dialog, PushCancel), "編集をつづける");
    buttons.Button(BIND(dialog, PushNotSaveReturn), "保存せずにもどる");
    buttons.MainButton(BIND(dialog, PushSaveReturn), "保存してもどる");
    return dialog->object();
}

Ref<Object> BuildCheckOverwrite() {
    auto [dialog, panel] = Dialog<DialogCheckOverwrite>({600, 0});
    panel.Title("上書きの確認");
    panel.Message("このスロットのクラフトに上書きしますか？");
    // Empty until the dialog writes the slot into it.
    FIELD(dialog, m_SlotNo) = panel.Label("", {kSmallSize, kMuted, TextAlign::Center});
    panel.Buttons({BIND(dialog, PushNo), "やめる"}, {BIND(dialog, PushYes), "上書きする"});
    return dialog->object();
}

Ref<Object> BuildCheckUpload() {
    auto [dialog, panel] = Dialog<DialogCheckUpload>({640, 0});
    panel.Title("クラフトの公開");
    FIELD(dialog, m_CaptureImage) = AddCraftQuestion(panel, "このクラフトを公開しますか？",
                                                     "公開中は編集できません。\nあとから非公開にもどせます。");
    // Buttons gives back the confirming button, which the dialog keeps together with its caption
    // so that both can be changed.
    const auto yes = panel.Buttons({BIND(dialog, PushNo), "いまはしない"}, {BIND(dialog, PushYes), "公開にすすむ"});
    dialog->m_ButtonUpload = yes;
    dialog->m_ButtonUploadText = yes.Caption();
    return dialog->object();
}

/// A page of the form: a row below its title, whose pieces hang from the top.
Box AddStep(DialogStepUpload& dialog, const Builder& panel, std::string name, std::string title) {
    const auto page = panel.Column(kGap + 4).Name(std::move(name)).Flex();
    // Pages join m_StepList in the order AddStep is called, so the calls must follow the order in
    // which the user goes through them.
    dialog.m_StepList.push_back(page.object());
    page.Title(std::move(title));
    const auto body = page.Row(kPadding).Flex();
    body->align = Vec2(0);
    return body;
}

// Both pages sit in one panel above a shared row of buttons. The second page repeats the entries
// of the first as plain facts, for which the dialog has separate m_Conf fields.
Ref<Object> BuildStepUpload() {
    constexpr float kBodyHeight = 274;
    // The panel has a fixed height of 274 + 206 = 480, where the other dialogs here pass 0. The
    // 274 is also the height of the scrolling list, so a change to kBodyHeight affects both
    // together.
    auto [dialog, panel] = Dialog<DialogStepUpload>({800, kBodyHeight + 206});

    const Box input = AddStep(*dialog, panel, "Input", "クラフトの紹介（1/2）");
    FIELD(dialog, m_CaptureImage) = AddThumbnail(input);
    const FormPieces form = AddCommentaryForm(input.Column(kGap - 4), BIND(dialog, EndEditTitle));
    FIELD(dialog, m_EditTitle) = form.title;
    FIELD(dialog, m_Tag) = form.tag;
    FIELD(dialog, m_EditComment) = form.comment;

    const Box confirmation = AddStep(*dialog, panel, "Confirmation", "この内容で公開しますか？（2/2）");
    FIELD(dialog, m_ConfCaptureImage) = AddThumbnail(confirmation);
    FIELD(dialog, m_ConfView) = confirmation.ScrollList(kGap - 4).Height(kBodyHeight);
    // Facts are added to the list's content, so a long comment scrolls instead of stretching the
    // page.
    const Box facts(dialog->m_ConfView->content);
    FIELD(dialog, m_ConfSlotID) = AddFact(facts, "スロット");
    FIELD(dialog, m_ConfTitle) = AddFact(facts, "タイトル");
    FIELD(dialog, m_ConfTag) = AddFact(facts, "タグ");
    FIELD(dialog, m_ConfComment) = AddFact(facts, "コメント");

    const auto buttons = panel.Row(kGap + 4);
    buttons.Button(BIND(dialog, PushPrev), "もどる");
    // Next and upload are stored as whole objects, so the dialog can show the one that suits the
    // current page.
    dialog->m_ButtonNext = buttons.MainButton(BIND(dialog, PushNext), "つぎへ").object();
    dialog->m_ButtonUpload = buttons.MainButton(BIND(dialog, PushUpload), "公開する").object();
    return dialog->object();
}

Ref<Object> BuildFixedUpload() {
    auto [dialog, panel] = Dialog<DialogFixedUpload>({600, 0});
    panel.Title("公開しました！");
    panel.Icon("globe", 72, kPink);
    panel.Paragraph("できあがったクラフトを\n友だちにも知らせませんか？", {.align = TextAlign::Center});
    panel.Buttons({BIND(dialog, PushClose), "とじる"}, {BIND(dialog, PushShare), "シェアする"});
    return dialog->object();
}

Ref<Object> BuildUploadedMessage() {
    auto [dialog, panel] = Dialog<DialogUploadedMessage>({640, 0});
    panel.Message("公開ありがとうございます！\n公開したクラフトの評判は、\nメニューの「きろく」で見られます。");
    panel.Buttons({BIND(dialog, PuchClose), "とじる"});
    return dialog->object();
}

Ref<Object> BuildShare() {
    auto [dialog, panel] = Dialog<DialogShare>({600, 0});
    panel.Title("シェア");
    // Starts empty and is filled through m_Message.
    FIELD(dialog, m_Message) = panel.Message("");
    const auto services = panel.Row(kGap + 4);
    services.MainButton(BIND(dialog, PushTwitter), "Twitter");
    services.MainButton(BIND(dialog, PushLine), "LINE");
    panel.Button(BIND(dialog, PushClose), "とじる");
    return dialog->object();
}

// Constructed during static initialisation, which makes the builders known by path without any
// call from elsewhere to this code.
const RegisterTemplate kCheckSave{Path::DIALOG_CHECK_SAVE, BuildCheckSave};
const RegisterTemplate kCheckReturn{Path::DIALOG_CHECK_RETURN, BuildCheckReturn};
const RegisterTemplate kCheckOverwrite{Path::DIALOG_CHECK_OVERWRITE, BuildCheckOverwrite};
const RegisterTemplate kCheckUpload{Path::DIALOG_CHECK_UPLOAD, BuildCheckUpload};
const RegisterTemplate kStepUpload{Path::DIALOG_STEP_UPLOAD, BuildStepUpload};
const RegisterTemplate kFixedUpload{Path::DIALOG_FIXED_UPLOAD, BuildFixedUpload};
const RegisterTemplate kUploadedMessage{Path::DIALOG_UPLOADED_MESSAGE, BuildUploadedMessage};
const RegisterTemplate kShare{Path::DIALOG_SHARE, BuildShare};

}  // namespace
