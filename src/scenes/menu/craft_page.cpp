/*
 * Builds the craft menu: a scrolling list of pages, each a grid of save slots, with a column of
 * page markers beside it. BuildCraftPage makes the frame and connects the list's scrolling to the
 * MenuPageCraft component. The pages and markers themselves are templates registered by path, to
 * be instantiated as they are needed. A slot is built with all its possible parts, such as
 * picture, spinner, invitation and badges, and carries a SaveSlotCheck.
 */
#include "scenes/menu/craft_page.h"

#include "craft/resource_paths.h"
#include "online/slots/save_slot_check.h"
#include "scenes/online/craft_pieces.h"
#include "scenes/theme/highlight.h"
#include "shell/menu/menu_page_craft.h"
#include "shell/menu/page_index_marker.h"

namespace {

using namespace theme;
using velmor::physics::craft::define::MenuPrefabPath;

// An integer division, so PAGE_ICON_NUM has to be a multiple of kColumns. There must be at least
// two rows, as the row step below divides by kRows - 1.
constexpr int kColumns = 5, kRows = MenuPageCraft::PAGE_ICON_NUM / kColumns;
constexpr Vec2 kSlotSize{150, 118};
// Rows are spread so that the first touches the page's top and the last its bottom: kRows - 1
// steps plus one slot's height make up kPageHeight. Columns are 150 + 14 = 164 apart.
constexpr Vec2 kSlotStep{kSlotSize.x + 14, (MenuPageCraft::kPageHeight - kSlotSize.y) / (kRows - 1)};
constexpr float kSlotRadius = 10, kSlotBorder = 4;
// Comes to 164 * 5 / 2 + 30 = 440. The outer edge of the last column is at 2 * 164 + 75 = 403, so
// the markers' centres lie 37 beyond it.
constexpr float kMarkerColumnX = kSlotStep.x * kColumns / 2 + 30;

// Puts the number at the top left, the cleared badge at the top right and the public badge at the
// bottom right, so that all three can show at once.
void AddBadges(const Builder& slot) {
    // The number must be readable over any picture.
    slot.Child("Shade", {42, 22})
        .Dock(kTopLeft, {kSlotBorder, -kSlotBorder})
        .Plate(kNight.WithAlpha(0.6f), {.a = 0}, 0, 7);
    slot.Label("", {16, Mix(kMuted, kWhite, 0.4f), TextAlign::Center, true})
        .Name("Index")
        .Size({42, 22})
        .Dock(kTopLeft, {kSlotBorder, -kSlotBorder});

    const Box cleared = slot.Child("Cleared", {68, 22}).Dock(kTopRight, {-6, -6});
    cleared.Plate(kYellow, {.a = 0}, 0, 11);
    cleared.Icon("check", 18, kNight).At(kLeft, {13, 0});
    cleared.Label("クリア", {kCaptionSize, kNight, TextAlign::Center, true}).Fill({20, 0, 5, 0});

    const Box state = slot.Child("Public", {84, 22}).Dock(kBottomRight, {-6, 6});
    state.Plate(kPink, {.a = 0}, 0, 11);
    state.Label("公開", {kCaptionSize + 1, kNight, TextAlign::Center, true}).Fill({4, 0});
}

// Adds one slot, centred at `position` as measured from the middle of the page. `number` counts
// from 1.
void AddSlot(const Builder& page, int number, Vec2 position) {
    const Box slot = page.Child(fmt::format("Slot_{}", number), kSlotSize).At(kMiddle, position);
    const auto button = slot.Add<ui::Button>();
    button->graphic = slot.Add<ui::Image>(Sprite::Load("menu/slot_used.svg"));
    slot.Add<SaveSlotCheck>();

    const Box capture = slot.Child("Capture").Fill(kSlotBorder);
    capture.area()->clips = true;
    // Scales the thumbnail evenly until its width fits between the borders, 150 - 2 * 4 = 142. Any
    // height beyond the 110 inside the borders is clipped by the capture box.
    AddThumbnailImage(capture).object()->SetLocalScale(Vec3((kSlotSize.x - 2 * kSlotBorder) / kThumbnailSize.x));
    capture.Spinner(32).Name("Connecting");
    slot.Label("つくる", {kSmallSize, kCyan.WithAlpha(0.75f), TextAlign::Center})
        .Name("Invitation")
        .Band(kBottom, 24, 14)
        .Hide();

    const auto highlight = Highlight::Attach(button, slot.Child("Light").Fill(), kSlotRadius);
    // With both at zero, a slot at rest shows no light of its own.
    highlight->restingGlow = highlight->restingEdge = 0;
    AddBadges(slot);
}

Ref<Object> BuildPage() {
    const Box page = Root("Page", {0, MenuPageCraft::kPageHeight});
    // It is unseen in its first frame, when the list has yet to go to the right page.
    page.Add<Animator>()->AddState({"Appear", kFadeSeconds, {tween::Fade(page.object(), 0, 1).During(0.1f, 1)}});
    for (int i = 0; i < MenuPageCraft::PAGE_ICON_NUM; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // Counts in steps from the middle of the grid, with y pointing up. Columns 0 to 4 become
        // -2 to 2, and row 0 is the highest. For i = 7, column 2 and row 1 give x = 0 in the
        // second row, and the slot gets number 8.
        const Vec2 cell(column - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - row);
        AddSlot(page, i + 1, cell * kSlotStep);
    }
    return page.object();
}

// Builds the dot for one page. The button sits on the marker itself, while the dot and its
// highlight are drawn by the child, 14 wide with a radius of 7 and so a circle.
Ref<Object> BuildMarker() {
    const Box marker = Root("IndexMarker");
    const auto point = marker.Add<PagePoint>();
    const auto button = marker.Add<ui::Button>();
    button->onClick = BIND(point, PushPoint).action;
    const Box icon = marker.Child("Icon", Vec2(14));
    icon.Plate(kWhite, {.a = 0}, 0, 7);
    const auto highlight = Highlight::Attach(button, icon, 7);
    highlight->restingGlow = highlight->restingEdge = 0;
    return marker.object();
}

const RegisterTemplate kPage{MenuPrefabPath::CRAFT_PAGE, BuildPage};
const RegisterTemplate kMarker{MenuPrefabPath::CRAFT_PAGE_MARKER, BuildMarker};
// Slots are built with the picture of a used one; this is the sprite for those that are empty.
const RegisterResource kEmptySlot{SaveSlotCheck::kEmptySprite, [] { return Sprite::Load("menu/slot_empty.svg"); }};

}  // namespace

// Adds the menu page to `host` and returns it. The list starts without pages.
Ref<MenuPageCraft> BuildCraftPage(Box host) {
    const auto page = host.Add<MenuPageCraft>();
    const Box content = host.Child("SelectPage").Fill();
    const auto list = content.ScrollList().Fill();
    // Stretches the area around the content over the whole list, since the hidden bar needs no
    // room.
    list->content->Parent()->Fill();
    // The markers take the scroll bar's place.
    list->bar->object()->SetActive(false);
    // Passes the scroll position on, so that the page can follow which part of the list is in
    // view.
    list->onScroll = [page](float position) { page->PageScroll(position); };
    FIELD(page, m_ScrollView) = list;
    content.Child("Markers").At(kMiddle, {kMarkerColumnX, 0}).Add<PageIndexMarker>();
    return page;
}
