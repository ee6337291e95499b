// The dialogs that edit the selection: a part's parameters, and a cord's.

#include "editor/panels/params/param_dialogs.h"

#include "craft/resource_paths.h"
#include "editor/panels/params/force_panels.h"
#include "editor/panels/params/parts_param_move.h"
#include "editor/panels/params/toggle_panels.h"
#include "scenes/panels/panel_pieces.h"

namespace {

using namespace theme;
using velmor::physics::craft::define::DialogPrefabPath;

// kFooterHeight is used both for the buttons' places and for the margin that keeps the scrolling
// list above them, so the two stay in step.
constexpr float kFooterHeight = 72, kCardGap = 8, kLineHeight = 40, kCaptionWidth = 116;
constexpr LabelStyle kCardTitle{.size = 20, .bold = true};
constexpr SliderRange kShare{0, 1, 0.01f};

/// By PartsParamMove::ACTION_LIST_INDEX.
constexpr const char* kActionHints[] = {
    "重力で落ち、ぶつかると動きます。",
    "その場に固定され、落ちたり押されたりしません。",
    "その場にとどまり、押されるとくるくる回ります。",
    "はじめは固定され、触れられると動き出します。",
    "触れられると、一度だけ大きさが変わります。",
    "触れられると破裂し、まわりのものを吹き飛ばします。",
};

/// A column of the parameter dialog, to which panels are added.
struct PanelColumn {
    Box box;
    // The animator of the dialog's OK button. Each panel added gets it, so that a panel can act on
    // the button's state.
    Ref<Animator> okState;

    // T must have an m_ButtonAnimator. The card is named after the class, and the caller gets both
    // the component, to bind handlers to, and the card, to fill.
    template <class T>
    Framed<T> Add() const {
        const Box card = TightCard(box, ClassName(typeid(T)));
        const Ref<T> panel = card.Add<T>();
        panel->m_ButtonAnimator = okState;
        return {panel, card};
    }
};

// T must have PushBottonCancel, PushBottonOK and the three button fields. The animator is set
// before returning, because BuildPartDialog passes it on to its columns.
template <class T>
Framed<T> PanelWithFooter(std::string title) {
    const auto [dialog, panel] = Panel<T>(std::move(title));
    // Two places 480 wide, centred at -240 and 240, cover -480 to 0 and 0 to 480. They meet in the
    // middle, so the space between the buttons comes from the margins.
    const auto place = [&](float x) { return panel.Child("", {480, kFooterHeight}).Dock(kBottom, {x, 0}); };
    const Box cancel = place(-240), ok = place(240);
    const ui::Margins margins(kGap, 8, kGap, 12);
    cancel.Button(BIND(dialog, PushBottonCancel), "キャンセル").Fill(margins);
    // The animator is fetched from the object that ApplyButton made. The word `template` is needed
    // because the type of that expression depends on T.
    dialog->m_ButtonAnimator =
        ok.ApplyButton(BIND(dialog, PushBottonOK), "OK").Fill(margins).object()->template Get<Animator>();
    FIELD(dialog, m_ButtonCancel) = cancel;
    FIELD(dialog, m_ButtonOk) = ok;
    return {dialog, panel};
}

Piece<ui::Toggle> SmallToggle(const Builder& parent, Handler onChange, std::string caption) {
    const auto toggle = parent.Toggle(std::move(onChange), std::move(caption)).Height(kLineHeight);
    toggle.Caption()->style.size = kSmallSize;
    return toggle;
}

/// A slider and the text of its value, after whatever the row holds.
SliderLine AddSlider(const Piece<ui::Stack>& row, Handler onChange, SliderRange range) {
    const auto slider = row.Slider(std::move(onChange), range).Height(kLineHeight);
    // The fixed width keeps the slider's end in place while the number changes length, as from 5
    // to -100.
    return {row, slider, row.Label("0", {20, kWhite, TextAlign::Right, true}).Width(54)};
}

Piece<ui::Stack> CaptionedRow(const Builder& column, std::string caption) {
    const auto row = column.Row(kCardGap);
    row.Label(std::move(caption), {kSmallSize}).Width(kCaptionWidth);
    return row;
}

/// A card's title, and its explanation, which gives way to a notice when the selection has no use for the card.
void AddCardHead(const Box& card, PartPanel& panel, const std::string& title, std::string hint,
                 std::string notice = "このパーツでは設定できません") {
    const auto head = card.Row(kCardGap);
    head.Label(title, kCardTitle).Width(kCaptionWidth);
    const auto line = head.Label(std::move(hint), {kHintSize, kMuted});
    // The notice is a child of the hint and reaches 4 and 2 beyond its edges, so the plate covers
    // the text completely. It starts hidden, and the panel gets it in disableMask to show when
    // needed.
    const Box mask = line.Child("Overlay").Fill({-4, -2}).Hide();
    mask.Plate(Mix(kSurface, kLine, 0.05f), {.a = 0}, 0, 6);
    mask.Label(std::move(notice), {kHintSize, kMuted}).Fill({4, 0});
    panel.disableMask.push_back(mask.object());
}

// The slider and its text are returned, not stored, because their field names differ between panel
// classes. T must have m_Default, disableText and ChangeDefaultToggle, which are used here.
template <class T>
SliderLine FillSliderCard(const Framed<T>& card, const std::string& title, std::string hint, Handler onChange,
                          SliderRange range) {
    const auto& [panel, box] = card;
    AddCardHead(box, *panel, title, std::move(hint));
    const SliderLine line = AddSlider(box.Row(12), std::move(onChange), range);
    FIELD(panel, m_Default) = SmallToggle(line.row, BIND(panel, ChangeDefaultToggle), "初期値").Width(100);
    panel->disableText.push_back(line.value);
    return line;
}

// The cards follow one pattern: add the panel first, since the slider's handler is bound to it,
// then fill the card, then store the slider and its text. Without the last step the panel has no
// access to its slider.
void AddPhysicalPanels(const PanelColumn& column) {
    const auto weightCard = column.Add<PartsParamWeight>();
    const Ref<PartsParamWeight> weight = weightCard.component;
    const SliderLine weightLine = FillSliderCard(weightCard, "重さ", "重いほど、押されても動きにくい",
                                                 BIND(weight, ChangeWeightValue), {1, 100, 1});
    FIELD(weight, m_WeightSlider) = weightLine.slider;
    FIELD(weight, m_WeightText) = weightLine.value;

    const auto gravityCard = column.Add<PartsParamGravityScale>();
    const Ref<PartsParamGravityScale> gravity = gravityCard.component;
    // From -2 to 2 in steps of 0.05 there are 80 steps, with 0 in the middle.
    const SliderLine gravityLine = FillSliderCard(gravityCard, "重力", "0でただよい、マイナスで上へ浮かぶ",
                                                  BIND(gravity, ChangeGravityScaleValue), {-2, 2, 0.05f});
    FIELD(gravity, m_GravityScaleSlider) = gravityLine.slider;
    FIELD(gravity, m_GravityScaleText) = gravityLine.value;

    const auto bounceCard = column.Add<PartsParamBounsiness>();
    const Ref<PartsParamBounsiness> bounce = bounceCard.component;
    const SliderLine bounceLine = FillSliderCard(bounceCard, "弾みやすさ", "1に近いほど、高くはね返る",
                                                 BIND(bounce, ChangeBousinessValue), kShare);
    FIELD(bounce, m_BounsinessSlider) = bounceLine.slider;
    FIELD(bounce, m_BounsinessText) = bounceLine.value;

    const auto frictionCard = column.Add<PartsParamFriction>();
    const Ref<PartsParamFriction> friction = frictionCard.component;
    const SliderLine frictionLine = FillSliderCard(frictionCard, "摩擦", "0に近いほど、つるつるすべる",
                                                   BIND(friction, ChangeFrictionValue), kShare);
    FIELD(friction, m_FrictionSlider) = frictionLine.slider;
    FIELD(friction, m_FrictionText) = frictionLine.value;
}

// The panel is told its own card and the column around it. AddTouchPanel sets the same two fields
// one level down, with the body and the card.
template <class T>
void AddForcePanel(const PanelColumn& column, const std::string& title, std::string hint) {
    const auto card = column.Add<T>();
    const Ref<T> panel = card.component;
    panel->contentsRoot = column.box.area();
    panel->settingRoot = card.box.object();
    // The range is even around 0, so a minus sign turns the force round at equal strength.
    const SliderLine line = FillSliderCard(card, title, std::move(hint), BIND(panel, OnChangeValue), {-100, 100, 1});
    FIELD(panel, m_Slider) = line.slider;
    FIELD(panel, m_Text) = line.value;
}

// Puts T on a hidden body inside the given card instead of a card of its own. The body has to be
// shown when its action is chosen.
template <class T>
Framed<T> AddTouchPanel(const Box& card) {
    const Box body = card.Column(0).Name(ClassName(typeid(T))).Hide();
    const Ref<T> panel = body.Add<T>();
    panel->contentsRoot = card.area();
    panel->settingRoot = body.object();
    return {panel, body};
}

/// Their sliders start where the reaction is plain to see.
void AddTouchPanels(const Box& card, Ref<PartsParamMove> move) {
    const auto [scale, scaleBody] = AddTouchPanel<SubParamTouchScale>(card);
    const SliderLine factor = AddSlider(CaptionedRow(scaleBody, "倍率"), BIND(move, OnChangeScaleValue), {0, 5, 0.05f});
    FIELD(scale, slider) = factor.slider;
    FIELD(scale, display) = factor.value;
    FIELD(scale, defaultToggle) = SmallToggle(scaleBody, BIND(move, OnAnyChanged), "0倍にする（触れると消える）");
    move->paramTouchScale = scale;
    // Set after the fields and paramTouchScale are linked, so that a change handler would find
    // them in place. 2 stands for double size.
    factor.slider->SetValue(2);

    const auto [blast, blastBody] = AddTouchPanel<SubParamTouchExplode>(card);
    const Handler onChange = BIND(move, OnChangeExplodeValue);
    const SliderLine power = AddSlider(CaptionedRow(blastBody, "爆風の強さ"), onChange, {-100, 100, 1});
    // The size goes down to 1, not 0, so "no blast" means strength 0 and size 1, as the toggle
    // below says.
    const SliderLine size = AddSlider(CaptionedRow(blastBody, "爆風の広さ"), onChange, {1, 20, 1});
    FIELD(blast, explodeSlider) = power.slider;
    FIELD(blast, explodeDisplay) = power.value;
    FIELD(blast, scaleSlider) = size.slider;
    FIELD(blast, scaleDisplay) = size.value;
    FIELD(blast, defaultToggle) = SmallToggle(blastBody, BIND(move, OnAnyChanged), "爆風なしにする（強さ0・広さ1）");
    move->paramTouchExplode = blast;
    power.slider->SetValue(20);
    size.slider->SetValue(3);
}

void AddMovePanel(const PanelColumn& column) {
    const auto [move, card] = column.Add<PartsParamMove>();
    const auto head = card.Row(kCardGap);
    head.Label("動き方", kCardTitle).Width(kCaptionWidth);
    // No options are given here. They must keep the order and number of kActionHints, since the
    // hint is looked up by the chosen index.
    FIELD(move, m_DropdownActionList) = head.Dropdown(BIND(move, ChangeDropdownValue)).Height(46);
    const Ref<ui::Dropdown> action = move->m_DropdownActionList;
    // Room for six rows, one per hint, so the open list can show the actions without scrolling.
    action->listHeight = action->rowHeight * std::size(kActionHints);
    // The lambda holds its own Ref to the dropdown, because it is called long after this function
    // has returned. Value() must stay within 0 to 5; 3, for instance, gives the hint for a part
    // that is fixed until touched.
    KeepSaying(Hint(card, ""), [action] { return kActionHints[action->Value()]; });

    // Hidden at first. The whole row is stored in m_TouchMoveTarget, so its caption and dropdown
    // can appear together.
    const auto trigger = CaptionedRow(card, "触れる相手").Hide();
    FIELD(move, m_TouchMoveTarget) = trigger;
    FIELD(move, m_DropdownTouchTarget) =
        trigger.Dropdown(BIND(move, OnAnyChanged), {"どれでも", "描いた線", "ほかのパーツ", "ゴール範囲"}).Height(46);
    AddTouchPanels(card, move);
}

void AddTargetPanel(const PanelColumn& column) {
    const auto [target, card] = column.Add<PartsParamTarget>();
    AddCardHead(card, *target, "ターゲット", "ゴールをめざす、ピンク色のパーツ");
    const auto toggle =
        card.Toggle(BIND(target, ChangeToggleValue), "このパーツをターゲットにする").Height(kLineHeight);
    FIELD(target, m_ClearTarget) = toggle;
    target->m_ToggleText = toggle.Caption();
    Hint(card, "ゴールの場所と条件は「設定・保存」で決めます。");
}

void AddAnglePanel(const PanelColumn& column) {
    const auto [angle, card] = column.Add<PartsParamAxis>();
    AddCardHead(card, *angle, "角度", "右回りに、ぴったりの角度にする");
    const auto row = card.Row(0);
    // Each toggle has a handler of its own and no group is made here, so keeping to one angle at a
    // time is left to the panel.
    FIELD(angle, m_Default) = SmallToggle(row, BIND(angle, ChangeValueDefault), "0°");
    FIELD(angle, m_Togle90) = SmallToggle(row, BIND(angle, ChangeValue90), "90°");
    FIELD(angle, m_Togle180) = SmallToggle(row, BIND(angle, ChangeValue180), "180°");
    FIELD(angle, m_Togle270) = SmallToggle(row, BIND(angle, ChangeValue270), "270°");
}

void AddMirrorPanel(const PanelColumn& column) {
    const auto [mirror, card] = column.Add<PartsParamDesplay>();
    // Only the left-right flip is ever locked; the other two toggles stay usable.
    AddCardHead(card, *mirror, "反転", "鏡に映したように裏返す", "このパーツは左右には裏返せません");
    const auto row = card.Row(0);
    // A flip about the X axis swaps top and bottom, and one about the Y axis swaps left and right,
    // which is why the captions seem crossed.
    FIELD(mirror, m_ReversalXaxis) = SmallToggle(row, BIND(mirror, ChangeValueReversalX), "上下");
    FIELD(mirror, m_ReversalYaxis) = SmallToggle(row, BIND(mirror, ChangeValueReversalY), "左右");
    FIELD(mirror, m_Default) = SmallToggle(row, BIND(mirror, ChangeValueDefault), "反転なしに戻す").Flex(2);
}

Ref<Object> BuildPartDialog() {
    const auto [dialog, panel] = PanelWithFooter<PartsParamUIManager>("パーツの設定");
    // The margins leave out the header above and the footer below, so the scrolled cards do not
    // run under the buttons.
    const auto view = panel.ScrollList(0, {0, 14, 0, 2}).Fill({kGap, kHeaderHeight, 0, kFooterHeight});
    const auto columns = Box(view->content).Row(12);
    // The columns can differ in height; aligning them at the top lets their first cards start
    // level.
    columns->align.y = 0;
    // Both columns pass on the same OK animator, which PanelWithFooter has already set.
    const PanelColumn left{columns.Column(kCardGap), dialog->m_ButtonAnimator};
    const PanelColumn right{columns.Column(kCardGap), dialog->m_ButtonAnimator};

    AddForcePanel<SubParamAreaEffector>(left, "風の強さ", "マイナスにすると、矢印と逆に吹く");
    AddForcePanel<SubParamPointEffector>(left, "力の強さ", "マイナスにすると、向きが逆になる");
    AddMovePanel(left);
    AddTargetPanel(left);
    AddAnglePanel(left);
    AddPhysicalPanels(right);
    AddMirrorPanel(right);
    return dialog->object();
}

Ref<Object> BuildCordDialog() {
    const auto [dialog, panel] = PanelWithFooter<ElasticParamUIManager>("ゴムひもの設定");
    const auto column = panel.Column().Width(680).At(kMiddle);
    // These cards have no panel component of their own: their sliders call the dialog directly.
    const auto addCard = [&](std::string title, std::string hint, Handler onChange) {
        const auto card = column.Card();
        const SliderLine line = card.SliderRow(std::move(title), std::move(onChange), {0, 100, 1});
        card.Note(std::move(hint));
        return line;
    };
    const SliderLine extend =
        addCard("伸びやすさ", "大きいほどやわらかく、よく伸びます。", BIND(dialog, ChangeExtendSlider));
    // A percentage of the length at placing: going by the hint, 30 makes a cord placed at length
    // 10 try to shrink to 7.
    const SliderLine shrink = addCard("縮む割合（%）", "置いたときの長さから、どれだけ縮もうとするかです。",
                                      BIND(dialog, ChangeShrinkSlider));
    column.Note("ゴムひもは、両端を別々のパーツにつなぐと働きます。")->style.align = TextAlign::Center;
    FIELD(dialog, m_ExtendSlider) = extend.slider;
    FIELD(dialog, m_ExtendText) = extend.value;
    FIELD(dialog, m_ShrinkSlider) = shrink.slider;
    FIELD(dialog, m_ShrinkText) = shrink.value;
    return dialog->object();
}

const RegisterTemplate kPartDialog{DialogPrefabPath::UI_PARAM_VIEW, BuildPartDialog};
const RegisterTemplate kCordDialog{DialogPrefabPath::UI_ELASTIC_PARAM_VIEW, BuildCordDialog};

}  // namespace
