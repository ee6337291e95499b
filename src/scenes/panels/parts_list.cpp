// The parts list, its rows and its three kinds of icon.

#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "editor/panels/parts_list/parts_list_ui_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "scenes/panels/panel_pieces.h"

namespace {

using namespace theme;
using namespace velmor::physics::craft::define;

// The width follows from the manager's column constants, so rows stay in step with the grid when
// those change. The height of 120 leaves 10 units beyond a tile's 110.
constexpr Vec2 kRowSize{PartsListUIManager::kColumns * PartsListUIManager::kColumnWidth, 120};
// Shared by the picture and the loading spinner, so that both have the same centre. It lies 12
// above the middle, which leaves the bottom of the tile to the caption.
constexpr Vec2 kPicturePlace{0, 12};

std::string Heading() {
    const auto folder = CraftModeUIManager::SelectCategory();
    return folder ? folder->displayName : "パーツを置く";
}

// With no folder chosen, the text explains folders. The folder of special parts is recognised by
// holding the clear range rather than by its name; an empty folder gets the general hint, as
// none_of is true for it.
std::string Guidance() {
    const auto folder = CraftModeUIManager::SelectCategory();
    if (!folder) return "フォルダをタップすると、中のパーツが並びます。";
    const auto isSpecial = [](const auto& type) { return type->uuid == SpecalPartsUUID::PARTS_CLEAR_RANGE; };
    if (std::ranges::none_of(folder->partsInformations, isSpecial))
        return "タップしたパーツが、画面の中央に置かれます。";
    return "「ゴール範囲」は好きな場所をゴールにします。「描画禁止」の中には線を描けません。\n"
           "「ゴムひも」は両端をパーツにつないで使います。3つの「エリア」は、中に入ったものに力を加えます。";
}

Ref<Object> BuildList() {
    // The rows have a fixed grid, which is enlarged to suit the narrowest canvas.
    constexpr float kZoom = 1.32f, kViewHeight = 384, kBarRoom = 16;
    auto [list, panel] = Panel<PartsListUIManager>(Heading());
    // Heading is passed as a function here, not as its result, so that the title can follow the
    // chosen folder after the panel is built.
    KeepSaying(panel.object()->FindChild("Header/Title")->Get<ui::Text>(), Heading);
    panel.Button(BIND(list, PushCloseList), "閉じる").Size({132, 48}).Dock(kTopRight, {-kGap, -8});

    const auto view = panel.ScrollList(0, {0, -2, 0, 20}).Name("PartsView");
    // The view is wider than its rows by the bar's 16 units. Moving it right by half of that, 1.32
    // * 16 / 2 = 10.56, centres the rows themselves. The zoom is included because the offset
    // counts in the panel's units, the size in the view's own.
    view.Size({kRowSize.x + kBarRoom, kViewHeight}).Dock(kTop, {kZoom * kBarRoom / 2, -kHeaderHeight});
    view.object()->SetLocalScale({kZoom, kZoom, 1});

    KeepSaying(panel.Paragraph("", {kSmallSize, kMuted, TextAlign::Center}).Band(kBottom, 60, 8, kGap), Guidance);
    FIELD(list, m_ListLoading) = panel.Spinner(32).Dock(kTopLeft, {kGap, -kGap});
    return list->object();
}

// Makes what the three icons share. Icon has to be a component with the fields m_Image and m_Text;
// the caller fills in the sprite, colour or text that is already known.
template <class Icon>
Framed<Icon> IconTile(Color color, float pictureSize) {
    const Box tile = Root(ClassName(typeid(Icon)), {96, 110}).At(kTopLeft);
    DressButton(tile.Add<ui::Button>(), {}, color);
    const auto icon = tile.Add<Icon>();
    FIELD(icon, m_Image) = tile.Picture(Vec2(pictureSize)).At(kMiddle, kPicturePlace);
    FIELD(icon, m_Text) = tile.Label("", {kCaptionSize, kWhite, TextAlign::Center}).Band(kBottom, 20, 6, 2);
    return {icon, tile};
}

Ref<Object> BuildFolderIcon() {
    auto [icon, tile] = IconTile<FolderIcon>(kCyan, 88);
    icon->m_Image->sprite = IconSprite("folder");
    icon->m_Image->color = kCyan;
    return tile.object();
}

Ref<Object> BuildPartsIcon() {
    auto [icon, tile] = IconTile<PartsIcon>(kCyan, 72);
    icon->object()->Get<ui::Button>()->graphic->color = kCyan.WithAlpha(0.05f);
    // Starts hidden, over the place of the picture. The picture has no sprite yet at this point,
    // unlike those of the folder and back icons.
    FIELD(icon, m_Loading) = tile.Spinner(28).At(kMiddle, kPicturePlace).Hide();
    return tile.object();
}

Ref<Object> BuildBackIcon() {
    auto [icon, tile] = IconTile<BackIcon>(kMuted, 48);
    icon->m_Image->sprite = IconSprite("back");
    icon->m_Text->text = "もどる";
    return tile.object();
}

const RegisterTemplate kList{DialogPrefabPath::UI_PARTS_LIST_VIEW, BuildList};
const RegisterTemplate kRow{CraftPrefabPath::PREFAB_PARTS_LIST_LINE,
                            [] { return Root("PartsListLine", kRowSize).object(); }};
const RegisterTemplate kFolderIcon{CraftPrefabPath::PREFAB_FOLDER, BuildFolderIcon};
const RegisterTemplate kPartsIcon{CraftPrefabPath::PREFAB_PARTS, BuildPartsIcon};
const RegisterTemplate kBackIcon{CraftPrefabPath::PREFAB_BACK, BuildBackIcon};

}  // namespace
