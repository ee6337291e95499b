/*
 * Builds the dialogs for a craft in a slot: the slot menu, its information and the form that edits
 * it, the question before making it private, and short notices. The slot menu creates the pieces
 * for several states of a craft at once, such as two play tiles and three texts on the publish
 * button, and hands them to the dialog so that it can pick what shows. The notices share one
 * template, and the builders are registered by prefab path.
 */
#include "craft/resource_paths.h"
#include "online/dialogs/info_dialogs.h"
#include "online/dialogs/slot_menu_dialogs.h"
#include "scenes/online/craft_pieces.h"

namespace {

using namespace theme;
using Path = velmor::physics::craft::define::DialogPrefabPath;

/// A tall button with an icon above its caption.
Box AddTile(const Builder& row, Handler handler, std::string_view icon, std::string caption, Color color = kCyan) {
    const Box tile = row.Child("Tile", {0, 104});
    DressButton(tile.Add<ui::Button>(), std::move(handler), color);
    // White stands out on pink; on other colours the icon is a tint, 55 % of the way to white.
    tile.Icon(icon, 48, color == kPink ? kWhite : Mix(color, kWhite, 0.55f)).At(kMiddle, {0, 16});
    // The tile is 104 high and the icon, 48 high and raised 16 above the middle, spans 44 to 92
    // from the bottom. That leaves room for this band of 30 below it.
    tile.Label(std::move(caption), {20, kWhite, TextAlign::Center, true}).Band(kBottom, 30, 8, 8);
    return tile;
}

void AddSlotHeading(Ref<DialogConf> dialog, const Builder& panel) {
    const auto heading = panel.Row(kGap + 4);
    heading->align = Vec2(0);
    FIELD(dialog, m_CaptureImage) = AddThumbnail(heading);
    const auto words = heading.Column(0);
    words.Label("スロット", {kSmallSize, kMuted});
    FIELD(dialog, m_No) = words.Label("", {44, kCyan, TextAlign::Left, true});
    FIELD(dialog, m_Title) = words.Label("");
    FIELD(dialog, m_CraftIDView) = words.Label("", {kSmallSize, kMuted});
    heading.IconButton(BIND(dialog, PushCancel), "close", "とじる");
}

Ref<Object> BuildConf() {
    auto [dialog, panel] = Dialog<DialogConf>({660, 0});
    AddSlotHeading(dialog, panel);

    const auto tiles = panel.Row();
    AddTile(tiles, BIND(dialog, PushGotoCraft), "pencil", "編集する");
    // Both play tiles call PushPhysics and differ in caption and colour. Both objects go to the
    // dialog, which needs to show just the one that fits whether the craft has been cleared.
    dialog->m_PlayButtonClear = AddTile(tiles, BIND(dialog, PushPhysics), "start_play", "プレイ").object();
    dialog->m_PlayButtonNotClear =
        AddTile(tiles, BIND(dialog, PushPhysics), "start_play", "クリアに挑戦", kPink).object();
    AddTile(tiles, BIND(dialog, PushInfo), "label", "情報");

    const auto buttons = panel.Row();
    const auto publish = buttons.MainButton(BIND(dialog, PushUpload), "公開する");
    dialog->m_ButtonPublic = publish;
    dialog->m_PublicText = publish.Caption();
    // This label and the next fill the publish button over its own caption, so only one of the
    // three may be shown at a time or the texts overlap.
    FIELD(dialog, m_CloseText) = publish.Label("非公開にする", {kBodySize, kWhite, TextAlign::Center, true}).Fill();
    FIELD(dialog, m_NotClearText) =
        publish.Label("クリアすると公開できます", {19, kWhite.WithAlpha(0.6f), TextAlign::Center}).Fill();
    const auto share = buttons.MainButton(BIND(dialog, PushShare), "シェアする");
    dialog->m_ButtonShare = share;
    dialog->m_ButtonShareText = share.Caption();
    return dialog->object();
}

// T must have a PushClose method. The message is fixed when the dialog is built.
template <class T>
Ref<Object> BuildNotice(std::string message) {
    auto [dialog, panel] = Dialog<T>({660, 0});
    const auto text = panel.Message(std::move(message));
    // The check happens at compile time, so a dialog class without an m_Message field can use this
    // template too; its text is then simply not kept.
    if constexpr (requires { dialog->m_Message; }) FIELD(dialog, m_Message) = text;
    panel.Buttons({BIND(dialog, PushClose), "とじる"});
    return dialog->object();
}

Ref<Object> BuildCheckPrivate() {
    auto [dialog, panel] = Dialog<DialogCheckPrivate>({660, 0});
    panel.Message("このクラフトを非公開にしますか？\nほかの人は遊べなくなります。");
    panel.Buttons({BIND(dialog, PushCansel), "やめる"}, {BIND(dialog, PushPrivate), "非公開にする"});
    return dialog->object();
}

Ref<Object> BuildInfo() {
    auto [dialog, panel] = Dialog<DialogInfo>({800, 0});
    panel.Title("クラフトの情報");
    const auto body = panel.Row(kPadding);
    body->align = Vec2(0);
    FIELD(dialog, m_CaptureImage) = AddThumbnail(body);
    FIELD(dialog, m_Scroll) = body.ScrollList(kGap - 4).Height(274);
    const Box facts(dialog->m_Scroll->content);
    FIELD(dialog, m_No) = AddFact(facts, "スロット");
    FIELD(dialog, m_Condition) = AddFact(facts, "状態", kPink);
    FIELD(dialog, m_Title) = AddFact(facts, "タイトル");
    FIELD(dialog, m_Tag) = AddFact(facts, "タグ");
    FIELD(dialog, m_Comment) = AddFact(facts, "コメント");
    panel.Buttons({BIND(dialog, PushCancel), "もどる"}, {BIND(dialog, PushEdit), "情報を変更する"});
    return dialog->object();
}

Ref<Object> BuildInfoEdit() {
    auto [dialog, panel] = Dialog<DialogInfoEdit>({680, 0});
    panel.Title("情報の変更");
    // The shared form keeps captions and length limits the same as when a craft is published.
    const FormPieces form = AddCommentaryForm(panel.Column(kGap - 4), BIND(dialog, EndEditTitle));
    FIELD(dialog, m_TitleEdit) = form.title;
    FIELD(dialog, m_Tag) = form.tag;
    FIELD(dialog, m_CommentEdit) = form.comment;
    panel.Buttons({BIND(dialog, PushCancel), "やめる"}, {BIND(dialog, PushOk), "変更する"});
    return dialog->object();
}

const RegisterTemplate kConf{Path::DIALOG_CONF, BuildConf};
const RegisterTemplate kCheckPrivate{Path::DIALOG_CHECK_PRIVATE, BuildCheckPrivate};
const RegisterTemplate kInfo{Path::DIALOG_INFO, BuildInfo};
const RegisterTemplate kInfoEdit{Path::DIALOG_INFO_EDIT, BuildInfoEdit};
// The lambda supplies the message, since the registered builders take no arguments.
const RegisterTemplate kNotEdit{
    Path::DIALOG_NOT_EDIT, [] {
        return BuildNotice<DialogNotEdit>("公開したクラフトは編集できません。\n編集するには「非公開」にしてください。");
    }};
const RegisterTemplate kClosed{Path::DIALOG_CLOSED_CRAFT_DATA,
                               [] { return BuildNotice<DialogCloseCraftData>("クラフトを非公開にしました。"); }};
const RegisterTemplate kUpdated{Path::DIALOG_UPDATED_INFO,
                                [] { return BuildNotice<DialogUpDatedInformation>("クラフトの情報を変更しました。"); }};

}  // namespace
