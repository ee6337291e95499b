// The editor's cursor, selection box and part frames.

#include "craft/parts/line_material.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "editor/selection/gesture_actions.h"
#include "editor/selection/line_frame.h"
#include "editor/selection/multiple_select_manager.h"
#include "editor/selection/select_cursor.h"
#include "editor/selection/tap_actions.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/craft/mode_screens.h"

using namespace theme;
using namespace velmor::physics::craft;
using define::CraftPrefabPath;

namespace {

/// A handle to drag is round, a button to tap square.
void DressAction(const Box& box, bool isHandle, const char* icon, const char* caption) {
    // Half the button's size as the corner radius turns the square plate into a circle.
    box.Plate(kSurface.WithAlpha(0.88f), kCyan.WithAlpha(0.9f), 0.3f, isHandle ? SelectActionBase::kSize / 2 : kRadius);
    // Raised 9 above the middle to leave the lower part of the button to the caption.
    box.Icon(icon, 34).Name("Icon").At(kMiddle, {0, 9});
    box.Label(caption, {kCaptionSize, kWhite, TextAlign::Center, true}).Band(kBottom, 18, 7, 3);
}

// Adds the button for one action, named after its class. The box gets no position here, just a
// place number stored in the action.
template <class T>
Ref<T> AddAction(const Box& cursor, int place, const char* icon, const char* caption) {
    const Box box = cursor.Child(ClassName(typeid(T)), Vec2(SelectActionBase::kSize));
    // The shape follows from the type at compile time: an action derived from SelectActionTap is a
    // button, and one that is not is a handle. A new action gets the right look by its base class
    // alone.
    DressAction(box, !std::is_base_of_v<SelectActionTap, T>, icon, caption);
    const Ref<T> action = box.Add<T>();
    action->m_Place = place;
    return action;
}

// Builds the cursor with the buttons of all the actions at once, whatever is selected. Places 3, 8
// and 9 are given to two actions each, so the two of a pair must not be shown together, or one
// would cover the other.
Ref<Object> BuildCursor() {
    const Box root = Root("SelectCursor");
    const auto cursor = root.Add<SelectCursor>();
    AddOpenClose(root.object(), nullptr, {}, BIND(cursor, CloseCursor).action, SelectCursor::kCloseState);

    AddAction<SelectActionRotation>(root, 0, "turn_free", "回転");
    AddAction<SelectActionRotation15>(root, 1, "turn_step", "15度");
    AddAction<SelectActionAreaEffectorRotation>(root, 2, "turn_force", "向き");
    AddAction<SelectActionScaleAll>(root, 3, "scale_even", "大きさ");
    AddAction<SelectActionElasticScaleCord>(root, 3, "cord_width", "太さ");
    AddAction<SelectActionScale>(root, 6, "scale_free", "伸縮");
    AddAction<SelectActionOption>(root, 9, "craft_settings", "設定");
    AddAction<SelectActionElasticOption>(root, 9, "craft_settings", "設定");
    AddAction<SelectActionTextInput>(root, 8, "edit_text", "文字");

    // The caption starts blank because this action and the next have two faces, each an icon with
    // its own caption: one for joining and one for undoing the join. The icon passed here is that
    // of the first face.
    const auto group = AddAction<SelectActionGroup>(root, 8, "group_fix", "");
    group->m_GroupIcon = {IconSprite("group_fix"), "グループ"};
    group->m_ReleaseIcon = {IconSprite("group_release"), "ばらす"};
    const auto link = AddAction<SelectActionElasticLink>(root, 7, "cord_attach", "");
    link->m_GroupIcon = {IconSprite("cord_attach"), "つなぐ"};
    link->m_ReleaseIcon = {IconSprite("cord_detach"), "はずす"};
    return root.object();
}

Ref<Object> BuildSelectionBox() {
    const Ref<Object> root = Object::Create("MultipleSelecter");
    root->SetLayer(define::Layer::LINE_FRAME_LAYER);
    // A trigger reports what it overlaps without pushing it, so the box can be drawn across parts
    // and leave them where they are.
    root->Add<BoxCollider>()->SetTrigger(true);
    root->Add<MultipleSelecter>();

    const Ref<Object> view = Object::Create("ViewImage", root);
    const Ref<Object> fill = Object::Create("Fill", view);
    // The view spans -1 to 1 on both axes, so the fill is 2 by 2 to meet the edges drawn at the
    // corners below. To cover an area, the view is scaled by half its size: 3 by 1.5 for an area
    // of 6 by 3.
    fill->SetLocalScale({2, 2, 1});
    fill->Add<SpriteRenderer>(Sprite::White(), kCyan.WithAlpha(0.12f));
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int side = 0; side < 4; ++side) {
        const auto edge = view->Add<LineRenderer>();
        // The remainder closes the outline: side 3 runs from corner 3, (-1, 1), back to corner 0,
        // (-1, -1).
        edge->points = {corners[side], corners[(side + 1) % 4]};
        edge->style.width = 0.03f;
        edge->SetColor(kCyan);
    }
    return root;
}

Ref<Object> BuildHingeAxis() {
    const Ref<Object> root = Object::Create("HingeAxis");
    root->SetLayer(define::Layer::LINE_FRAME_LAYER);
    root->Add<SpriteRenderer>(Sprite::Load("craft/hinge_axis.svg"));
    return root;
}

// These make the templates available by path. BuildSelection relies on the first one when it
// instantiates the cursor.
const RegisterTemplate kCursor{CraftPrefabPath::SELECT_CURSOR, BuildCursor};
const RegisterTemplate kSelectionBox{CraftPrefabPath::MULTIPLE_SELECTER, BuildSelectionBox};
const RegisterTemplate kHingeAxis{CraftPrefabPath::HINGE_AXIS, BuildHingeAxis};
const RegisterResource kFrameLine{LineFrame::kMaterial, [] { return std::make_shared<LineMaterial>(kWhite); }};

}  // namespace

// Sets up selection in the editor's scene. The manager lives on an object of its own, which it
// also keeps as m_CursorParant, while the cursor is created under the stage's root because its
// buttons are boxes of the canvas.
void BuildSelection(const Stage& stage) {
    const Ref<Object> background = Object::Create("MultipleSelectManager");
    background->Add<MultipleSelectManager>()->m_CursorParant = background;
    Instantiate(CraftPrefabPath::SELECT_CURSOR, stage.root.object());
}
