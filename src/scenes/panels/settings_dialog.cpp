// The craft's settings, and the question before everything is deleted.

#include "craft/parts/craft_parts.h"
#include "craft/play/goal_manager.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "editor/panels/settings/setting_audio.h"
#include "editor/panels/settings/settings_clear_condition.h"
#include "editor/panels/settings/settings_floor.h"
#include "editor/panels/settings/settings_ui_manager.h"
#include "scenes/craft/devtools.h"
#include "scenes/panels/panel_pieces.h"

namespace {

using namespace theme;
using namespace velmor::physics::craft::define;

constexpr float kSideWidth = 100, kCardGap = 12;

// The tag alone is not enough: an object counts once it also carries CraftParts. With no tagged
// object the answer is false.
bool CraftHas(const char* tag) {
    return std::ranges::any_of(Object::FindAllWithTag(tag),
                               [](auto found) { return bool(found->template Get<CraftParts>()); });
}

// The dropdown's index is cast straight to the enum, so the order of the captions in AddGoalPanel
// has to match TARGET_TYPE. The same holds for GOAL_TYPE and COMPARE_SIGN below.
bool IsAboutParts(const SettingsClearCondition& goal) {
    return static_cast<TARGET_TYPE>(goal.m_ClearTarget->Value()) == TARGET_TYPE::PARTS_OBJ;
}

/// The five choices as one sentence.
std::string DescribeGoal(const SettingsClearCondition& goal) {
    // By CONDITION.
    constexpr const char* kDeeds[] = {"に触れたら", "に3秒間触れ続けたら", "から離れたら", "から3秒間離れ続けたら"};
    // The index serves as the number itself, with 0 for all targets. Further options of this
    // dropdown must therefore stand at the index equal to their count. Zero is tested before the
    // sign, so "exactly" has no effect on it.
    const int count = goal.m_ClearNum->Value();
    const bool isExact = static_cast<COMPARE_SIGN>(goal.m_ClearNumSign->Value()) == COMPARE_SIGN::EQUAL;
    const std::string subject = !IsAboutParts(goal) ? "描いた線"
                                : count == 0        ? "すべてのターゲット"
                                : isExact           ? fmt::format("ちょうど{}個のターゲット", count)
                                                    : fmt::format("{}個以上のターゲット", count);
    // For parts, count 2, the sign "以上", the goal range and condition 0, this gives "2個以上のターゲットが",
    // a line break and "ゴール範囲に触れたらクリア". The condition indexes kDeeds directly, so its dropdown
    // must keep four choices in the same order as the array.
    return fmt::format("{}が\n{}{}クリア", subject, goal.m_ClearRange->Caption(),
                       kDeeds[goal.m_ClearCondition->Value()]);
}

// Adds the summary and two hints that depend on the choices. Call it after the goal's dropdown
// fields are set, because the text functions read them.
void AddGoalAdvice(const Box& card, Ref<SettingsClearCondition> goal) {
    const auto summary = card.Column(0, {kGap, 10});
    summary.Plate(kSunken, {.a = 0}, 0, 8);
    KeepSaying(summary.Paragraph("", {19, kCyan, TextAlign::Center, true}), [goal] { return DescribeGoal(*goal); });

    // Looked up once while the dialog is built and copied into the functions below. The hints thus
    // follow the dropdowns, but not parts that are added or removed while this dialog exists.
    const bool hasTarget = CraftHas(Tag::TAG_CLEAR_TARGET), hasRange = CraftHas(Tag::TAG_CLEAR_RANGE);
    // The colour is settled here too: yellow when a target is missing, muted when the text merely
    // explains. If the goal is about drawn lines, the hint is empty whatever the craft holds.
    KeepSaying(Hint(card, "", hasTarget ? kMuted : kYellow), [=] {
        return !IsAboutParts(*goal) ? ""
               : hasTarget          ? "ターゲットは、ピンク色のパーツです。"
                           : "ターゲットがまだありません。パーツを選んで設定を開き、「ターゲットにする」にチェックを入"
                             "れましょう。";
    });
    // Speaks up when the goal range is selected and the craft has none. The four walls need no
    // such part, so for them the text is empty.
    KeepSaying(Hint(card, "", kYellow), [=] {
        const bool needsRange = static_cast<GOAL_TYPE>(goal->m_ClearRange->Value()) == GOAL_TYPE::RANGE;
        return needsRange && !hasRange ? "ゴール範囲がまだありません。\n「パーツ」の「特殊パーツ」から置きましょう。"
                                       : "";
    });
}

void AddGoalPanel(const Builder& column, Ref<Animator> okState) {
    const Box card = TightCard(column, "SettingsClearCondition");
    card.object()->Get<ui::Stack>()->spacing = 12;
    const auto goal = card.Add<SettingsClearCondition>();
    // The goal, wall and music settings receive the same animator, that of the OK button, so a
    // change in one of them can act on the one button.
    goal->m_ButtonAnimator = okState;
    card.Heading("クリア条件");

    const auto row = [&](const char* caption) { return card.CaptionRow(caption, 92); };
    const Handler onChange = BIND(goal, ChangeDropdownValue);
    FIELD(goal, m_ClearTarget) = row("なにが").Dropdown(BIND(goal, ChangeValueClearTarget), {"ターゲット", "描いた線"});
    FIELD(goal, m_ClearRange) =
        row("ゴール").Dropdown(onChange, {"上の壁", "下の壁", "左の壁", "右の壁", "ゴール範囲"});
    FIELD(goal, m_ClearCondition) =
        row("どうなる").Dropdown(onChange, {"触れた", "触れ続ける", "離れた", "離れ続ける"});
    const auto count = row("いくつ");
    // Begins with the single choice "すべて" at index 0, which DescribeGoal reads as a count of 0.
    // The sign beside it takes the larger part of the row.
    FIELD(goal, m_ClearNum) = count.Dropdown(BIND(goal, ChangeValueTargetNum), {"すべて"}).Flex(0.75f);
    FIELD(goal, m_ClearNumSign) = count.Dropdown(onChange, {"以上", "ちょうど"});
    AddGoalAdvice(card, goal);
}

void AddWallsPanel(const Builder& column, Ref<Animator> okState) {
    const Box card = TightCard(column, "SettingsFloor");
    const auto walls = card.Add<SettingsFloor>();
    walls->m_ButtonAnimator = okState;
    card.Heading("まわりの壁");
    const Handler onChange = BIND(walls, ChangeToggleValue);
    // Two rows pair the walls: top with bottom, left with right. The four toggles share one
    // handler, which has to read the fields to learn the state of each wall.
    const auto ends = card.Row(0), sides = card.Row(0);
    FIELD(walls, m_ToggleTop) = ends.Toggle(onChange, "上の壁");
    FIELD(walls, m_ToggleBottom) = ends.Toggle(onChange, "下の壁");
    FIELD(walls, m_ToggleLeft) = sides.Toggle(onChange, "左の壁");
    FIELD(walls, m_ToggleRight) = sides.Toggle(onChange, "右の壁");
    Hint(card, "壁のない側からは、ものが外へ出ていきます。");
}

void AddMusicPanel(const Builder& column, Ref<Animator> okState) {
    const Box card = TightCard(column, "SettingAudio");
    const auto music = card.Add<SettingAudio>();
    music->m_ButtonAnimator = okState;
    FIELD(music, indicator) = card.Heading("BGM").Spinner(26).Dock(kRight).Hide();
    // Created without choices, and the label for the current tune without text. Both are reached
    // through their fields once the component has something to show.
    FIELD(music, dropDown) = card.Dropdown(BIND(music, ChangeBGMValue));
    const auto current = card.Row(0);
    current.Label("いまの曲：", {kHintSize, kMuted}).Width(80);
    FIELD(music, defaultLabel) = current.Label("", {kHintSize, kMuted});
}

void AddSaveCard(const Builder& column, Ref<SettingsUIManager> dialog) {
    const Box card = TightCard(column, "Save");
    const auto stack = card.object()->Get<ui::Stack>();
    stack->padding.top = kGap;
    stack->spacing = 10;
    card.MainButton(BIND(dialog, PushButtonSave), "クラフトを保存").Height(72).Icon("save", 36).At(kLeft, {40, 0});
    Hint(card, "この画面の設定もいっしょに保存します。");
}

/// OK and close share the right edge, half of it each.
void AddSideButtons(const Box& panel, Ref<SettingsUIManager> dialog) {
    const Box side = panel.Child("Side", {kSideWidth, 0}).Dock(kRight);
    // Each button gets a box of its own, and the boxes, not the buttons, go into m_ButtonCancel
    // and m_ButtonOk below. Whatever is done to those fields affects the button together with its
    // margins.
    const Box close = side.Child("", {kSideWidth, 0}).At(kLeft), ok = side.Child("", {kSideWidth, 0}).At(kLeft);
    // Gives both buttons the same look, with the icon 18 above the middle and the caption kept
    // below the top 44 units. It returns the object, from which the OK button's animator is taken.
    const auto dress = [](const Piece<ui::Button>& button, ui::Margins margins, const char* icon) {
        button.Fill(margins).Icon(icon, 36).At(kMiddle, {0, 18});
        button.Caption()->style.size = 19;
        button.Caption()->area()->Fill({0, 44, 0, 0});
        return button.object();
    };
    // The margins run left, top, right, bottom. Close keeps kCardGap / 2 = 6 free below and OK 6
    // above, which together make the usual gap of 12 between cards.
    dress(close.Button(BIND(dialog, PushButtonClose), "閉じる"), {0, kHeaderHeight + kGap, kGap, kCardGap / 2},
          "close");
    dialog->m_ButtonAnimator =
        dress(ok.ApplyButton(BIND(dialog, PushButtonOK), "OK"), {0, kCardGap / 2, kGap, kGap}, "check")
            ->Get<Animator>();
    FIELD(dialog, m_ButtonCancel) = close;
    FIELD(dialog, m_ButtonOk) = ok;
}

Ref<Object> BuildSettings() {
    const auto [dialog, panel] = Panel<SettingsUIManager>("クラフトの設定・保存");
    // Has to come before the setting panels: it sets m_ButtonAnimator, which they copy when they
    // are built. In the reverse order they would keep an unset reference.
    AddSideButtons(panel, dialog);
    // The right margin includes kSideWidth, so the page ends before the column with OK and close.
    const auto page = panel.Row(kCardGap).Fill({kGap, kHeaderHeight + kGap, kSideWidth + kGap, kGap});
    page->align.y = 0;

    // The goal card, with its long sentences, and the column of smaller cards share the width 5 to
    // 4.
    AddGoalPanel(page.Column().Flex(5), dialog->m_ButtonAnimator);
    const auto right = page.Column(kCardGap).Flex(4);
    AddSaveCard(right, dialog);
    AddWallsPanel(right, dialog->m_ButtonAnimator);
    AddMusicPanel(right, dialog->m_ButtonAnimator);
    const auto deleteAll = right.Button(BIND(dialog, PushButtonAllDelete), "パーツをすべて削除");
    deleteAll->graphic->color = kRed.WithAlpha(0.12f);
    deleteAll.Icon("bin", 30, kRed).At(kLeft, {36, 0});
    AddDebugPanel(*dialog);
    return dialog->object();
}

Ref<Object> BuildCheckAllDelete() {
    const auto [dialog, panel] = Dialog<DialogCheckAllDelete>({600, 0});
    panel.Title("パーツをすべて削除");
    panel.Message("置いてあるパーツをすべて削除しますか？\n削除したあとも「履歴」から元に戻せます。");
    panel.Buttons({BIND(dialog, PushCancel), "やめる"}, {BIND(dialog, PushDelete), "削除する"});
    return dialog->object();
}

const RegisterTemplate kSettings{DialogPrefabPath::UI_SETTINGS, BuildSettings};
const RegisterTemplate kCheckAllDelete{DialogPrefabPath::DIALOG_CHECK_ALL_DELETE, BuildCheckAllDelete};

}  // namespace
