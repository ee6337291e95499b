/*
 * Builds the gimmick editor and the debug panel from a few shared helpers for sheets, captioned
 * rows and dropdowns. The two functions at the end are the way in, and both check the
 * game.devtools setting first. AddGimmickTools ties the save slot's gimmicks to the PartsManager's
 * callbacks, then builds the editor and the button that switches it, so the PartsManager and the
 * chosen slot must exist by then. The debug panel is a template instead: it is registered whatever
 * the setting says, and only AddDebugPanel's check keeps it out of the settings dialog.
 */
#include "scenes/craft/devtools.h"

#include "app/state/scene_vurizoz_data.h"
#include "craft/manager/parts_manager.h"
#include "craft/play/draw_shape_manager.h"
#include "craft/resource_paths.h"
#include "devtools/debug_connect_volume.h"
#include "devtools/debug_settings_ui.h"
#include "devtools/field_elements.h"
#include "devtools/gimmick_editor.h"
#include "devtools/gimmick_loader.h"
#include "devtools/gimmick_manager.h"
#include "engine/io/settings.h"
#include "scenes/craft/mode_screens.h"
#include "scenes/panels/panel_pieces.h"

using namespace theme;
using namespace velmor::physics::devext;
using velmor::physics::craft::PartsManager;

namespace {

constexpr float kSpacing = 6, kControlHeight = 44, kCaptionWidth = 134;

// Compares the text exactly, so any other spelling, such as "1" or "True", counts as off.
bool HasDevtools() { return Settings::Get("game.devtools") == "true"; }

/// A card that lies over the screen and takes the presses on it.
Box AddSheet(const Builder& parent, float width) {
    // Relies on DressDialog to put a ui::Stack on the sheet; its spacing and padding are then
    // replaced by the tighter ones used here.
    const Box sheet = DressDialog(parent.Child("Sheet"), {width, 0});
    const auto stack = sheet.object()->Get<ui::Stack>();
    stack->spacing = kSpacing;
    stack->padding = kGap;
    return sheet;
}

Piece<ui::Stack> AddRow(const Builder& column, std::string caption) {
    const auto row = column.Row(kSpacing);
    row->align = kLeft;
    // The fixed width lines up the controls of successive rows in one column.
    row.Label(std::move(caption), {kSmallSize, kMuted}).Width(kCaptionWidth);
    return row;
}

Piece<ui::Dropdown> AddChoice(const Builder& row, Handler onChange) {
    const auto dropdown = row.Dropdown(std::move(onChange)).Height(kControlHeight);
    dropdown->caption->style.size = kSmallSize;
    return dropdown;
}

// Makes a hidden row with an element of the given type on it. The caption starts empty and is
// handed to the element as `nameDisplay`, so the field's name can be filled in later. The caller
// adds the control itself and gets the row back for that.
template <class Element>
Framed<Element> AddFieldTemplate(const Builder& parent) {
    const auto row = AddRow(parent, "").Hide();
    const Ref<Element> element = row.template Add<Element>();
    element->nameDisplay = row.Caption();
    return {element, row};
}

// The manager sits on `owner`, but the rows lie inside `form`, which it also gets as its root.
// Each kind of field has one row, and a new kind needs its own row and its own member of the
// manager.
void AddFieldTemplates(const Box& owner, Ref<ui::Area> form) {
    const auto manager = owner.Add<GimmickInspectorDrawManager>();
    manager->root = form;

    const auto [input, inputRow] = AddFieldTemplate<InputFieldElement>(Box(form));
    FIELD(input, field) = inputRow.Field("", 16).Height(kControlHeight + 6);
    manager->inputField = input;

    const auto [choice, choiceRow] = AddFieldTemplate<EnumFieldElement>(Box(form));
    FIELD(choice, dropDown) = AddChoice(choiceRow, BIND(choice, OnChanged));
    // The label is the dropdown's own caption, so the dropdown must be in place first.
    choice->label = choice->dropDown->caption;
    manager->enumField = choice;

    const auto [flag, flagRow] = AddFieldTemplate<BoolFieldElement>(Box(form));
    FIELD(flag, toggle) = flagRow.Toggle({}, "");
    manager->boolField = flag;
}

Ref<GimmickEditor> AddGimmickEditor(const Box& bar) {
    const Box root = bar.Child("GimmickEditor").Fill();
    const auto panel = root.Add<GimmickEditor>();
    const Box sheet = AddSheet(root, 420).Dock(kBottom, {ModeScreen::kFieldWidth / 2 - 222, kGap});
    FIELD(panel, editor) = sheet;
    // Reads the field that was filled just above, so the sheet has to be assigned before this.
    // AddFieldTemplates depends on `panel->root` in the same way.
    root.Add<GimmickActivator>()->target = panel->editor;

    FIELD(panel, partsNameDisplay) = sheet.Heading("");
    FIELD(panel, selector) = AddChoice(AddRow(sheet, "ギミック"), BIND(panel, OnGimmickSelected));
    FIELD(panel, root) = sheet.Column(kSpacing);
    AddFieldTemplates(root, panel->root);

    sheet.Rule();
    sheet.Heading("クラフト全体");
    FIELD(panel, drawShape) = AddChoice(AddRow(sheet, "線の玉の形"), BIND(panel, OnDrawShapeSelected));
    FIELD(panel, dontCollisionEachObjects) =
        sheet.Toggle(BIND(panel, OnDontCollisionEachObjectsChanged), "パーツどうしがぶつからない");

    const auto buttons = sheet.Row(kSpacing * 2);
    buttons.Button(BIND(panel, ClearData), "全消去").Flex();
    buttons.Button(BIND(panel, Remove), "はずす").Flex();
    buttons.MainButton(BIND(panel, Save), "保存").Flex();
    return panel;
}

/// The slot's set is applied to every play, a retried one too.
void AddGimmickStore() {
    const Ref<Object> object = Object::Create("GimmickManager");
    // A save slot must have been selected by now, since its number says which data to load.
    object->Add<GimmickManager>()->LoadData(std::to_string(*SceneVurizozData::SelectSaveSlotID));
    const auto loader = object->Add<GimmickLoader>();
    loader->root = PartsManager::GetTransform();

    const auto parts = Object::FindComponent<PartsManager>();
    // The lambdas outlive this function, so they hold their own copy of the reference to the
    // loader. The set goes in each time a play has been built and comes out again on a rebuild, so
    // the gimmicks do not stay on the parts being edited.
    parts->onPlayBuilt.Add([loader] { loader->Load(); });
    // The set's shape of drawn balls is for its plays; everywhere else the game draws round ones.
    parts->onRebuild.Add([loader] {
        loader->Unload();
        velmor::physics::DrawShapeManager::Init(velmor::physics::DrawShapeType::Sphere);
    });
}

void AddTrafficView(const Builder& sheet) {
    const auto column = sheet.Column(0);
    const auto view = column.Add<DebugConnectVolumeView>();
    // Walks over the addresses of the view's fields and gives each a line of its own, in this
    // order from top to bottom. A new figure only needs its address added to the list.
    for (Ref<ui::Text>* text :
         {&view->m_LastUpload, &view->m_LastDownload, &view->m_TotalUpload, &view->m_TotalDownload, &view->m_Total})
        *text = column.Note("");
}

// The panel component sits on the root, and everything visible lies under the child stored in
// `m_Parant`. The sheet starts hidden and its button is placed beside it, not inside, so the
// button is still there to bring the sheet back.
Ref<Object> BuildDebugPanel() {
    const Box root = Root("DebugSettingsUI").Fill();
    const auto panel = root.Add<DebugSettingsUI>();
    const Box shown = root.Child("").Fill();
    FIELD(panel, m_Parant) = shown;

    const Box sheet = AddSheet(shown, 440).Dock(kTopRight, {-kGap, -kHeaderHeight - kSpacing}).Hide();
    const Handler flip{"ShowDebugSettings", [sheet = sheet.object()] { sheet->SetActive(!sheet->ActiveSelf()); }};
    shown.Button(flip, "デバッグ").Size({140, 48}).Dock(kTopRight, {-kGap, -8});

    // Widens the gaps from the 6 that AddSheet set to 12.
    sheet.object()->Get<ui::Stack>()->spacing = 2 * kSpacing;
    FIELD(panel, m_DebugmRigidBodySleep) =
        sheet.Toggle(BIND(panel, ChangeDebugToggleValue), "線を描く前からパーツを動かす");
    sheet.Button(BIND(panel, PushDebugCraftDataUpLoad), "このスロットにアップロード");
    const auto download = sheet.Row(2 * kSpacing);
    FIELD(panel, m_CraftIDInput) = download.Field("クラフトID", 12);
    download.Button(BIND(panel, PushDebugCraftDataDownLoad), "ダウンロード").Width(190);

    FIELD(panel, m_DebugLoadStaffroll) = sheet.Button(BIND(panel, PushLoadStaffroll), "スタッフロール読込");
    FIELD(panel, m_DebugOutputStaffroll) = sheet.Button(BIND(panel, PushOutputStaffroll), "スタッフロール出力");
    FIELD(panel, m_DebugSettingStaffroll) = sheet.Button(BIND(panel, PushSettingStaffroll), "スタッフロール設定");
    AddTrafficView(sheet);
    return root.object();
}

const RegisterTemplate kDebugPanel{velmor::physics::craft::define::CraftPrefabPath::DEBUG_SETTINGS_UI, BuildDebugPanel};

}  // namespace

void AddGimmickTools(Box bar, Box rightBand) {
    // Leaves before the store is made, so in an ordinary run no gimmick set is loaded and no
    // callback is added to the PartsManager.
    if (!HasDevtools()) return;
    AddGimmickStore();
    const Ref<GimmickEditor> panel = AddGimmickEditor(bar);
    rightBand.IconButton(BIND(panel, SwitchState), "blocks", "ギミック", kYellow).At(kMiddle, {0, kBandBottom});
}

void AddDebugPanel(SettingsUIManager& dialog) {
    if (HasDevtools()) DebugSettingsUI::PlaceOn(dialog);
}
