// The four walls of the field and the four goal walls.

#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "craft/play/hit_check_wall.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "scenes/craft/field.h"

using namespace theme;
using namespace velmor::physics::craft;

namespace {

/// As far as anything can travel in one step.
constexpr float kThickness = 2;
/// How far a goal wall reaches into the field.
constexpr float kGoalReach = 0.05f;
/// The part of a wall that the default view shows. Walls overlap by as much at the corners.
constexpr float kRim = 0.13f;
constexpr Color kWallColor = Color::Hex(0x9db8ff), kGoalColor = Color::Hex(0xff4fa8);
/// Sorting orders; all lie behind the parts.
enum Order { kGoalLight = -5, kOpenEdge, kWall, kGoalMark };

struct Side {
    const char* name;
    /// Turns the y axis towards the middle of the field.
    float angle;
    float distance, halfLength;
};

/// In the order of GOAL_TYPE.
constexpr Side kSides[] = {{"Top", 180, kInnerCorner.y, kInnerCorner.x + kRim},
                           {"Bottom", 0, kInnerCorner.y, kInnerCorner.x + kRim},
                           {"Left", 270, kInnerCorner.x, kInnerCorner.y + kRim},
                           {"Right", 90, kInnerCorner.x, kInnerCorner.y + kRim}};

/// An object on the middle of a side's inner face, with a collider from `reach` inside the field outwards.
Ref<BoxCollider> AddSlab(Ref<Object> parent, std::string_view kind, const Side& side, float reach) {
    const Ref<Object> object = Object::Create(fmt::format("{}{}", kind, side.name), parent);
    object->SetWorldPose({-side.distance * Direction(side.angle + 90), 0}, {side.angle});
    const auto collider = object->Add<BoxCollider>(Vec2(2 * side.halfLength, kThickness + reach));
    collider->SetOffset({0, (reach - kThickness) / 2});
    return collider;
}

/// Stretches a sprite along a side, from one height to another.
void AddStrip(Ref<Object> parent, const Side& side, std::shared_ptr<Sprite> sprite, float from, float to, Color color,
              Order order) {
    const Ref<Object> strip = Object::Create("Strip", parent);
    strip->SetLocalTransform(
        {.position = {0, (from + to) / 2, 0}, .scale = {Vec2(2 * side.halfLength, to - from) / sprite->Size(), 1}});
    strip->Add<SpriteRenderer>(std::move(sprite), color)->sortingOrder = order;
}

/// White at its lower edge, and clear at its upper.
std::shared_ptr<Sprite> FadingLight() {
    constexpr int kSide = 64;
    Bitmap light(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            light.At(x, y) = ToPixel(kWhite.WithAlpha(std::pow(1 - static_cast<float>(y) / (kSide - 1), 2.f)));
    return Sprite::FromBitmap(std::move(light));
}

/// Faint dashes along the face, which show where a side has no wall.
std::shared_ptr<Sprite> OpenEdge(const Side& side) {
    constexpr int kDashes = 32;
    std::string dashes;
    for (int dash = 0; dash < kDashes; ++dash) dashes += fmt::format("M{} 0h8v1h-8z", dash * 16 + 4);
    return Sprite::FromSvg(fmt::format(R"(<svg viewBox="0 0 {} 1"><path d="{}" fill="#fff" fill-opacity=".22"/></svg>)",
                                       kDashes * 16, dashes),
                           {2 * side.halfLength, 0.03f}, kTop);
}

void AddWall(Ref<Object> parent, const Side& side, const std::shared_ptr<Sprite>& light) {
    const Ref<Object> wall = AddSlab(parent, "Block", side, 0)->object();
    AddStrip(wall, side, Sprite::White(), -kThickness, 0, kLine.WithAlpha(0.1f), kWall);
    AddStrip(wall, side, light, 0, 0.3f, kLine.WithAlpha(0.3f), kWall);
    AddStrip(wall, side, Sprite::White(), -kRim, 0, kWallColor, kWall);
}

/// Light that spills into the field, arrows that point at the wall, and its name.
Ref<Object> AddGoalMarking(Ref<Object> goal, const Side& side, const std::shared_ptr<Sprite>& light) {
    const Ref<Object> marking = Object::Create("Marking", goal);
    AddStrip(marking, side, light, 0, 1.2f, kGoalColor.WithAlpha(0.5f), kGoalLight);
    AddStrip(marking, side, light, 0, -1.2f, kGoalColor.WithAlpha(0.5f), kGoalLight);
    AddStrip(marking, side, Sprite::White(), 0, kGoalReach, kGoalColor, kGoalMark);

    const Color ink = Mix(kGoalColor, kWhite, 0.45f).WithAlpha(0.85f);
    for (const float share : {-0.75f, -0.5f, -0.25f, 0.25f, 0.5f, 0.75f}) {
        const auto arrow = marking->Add<LineRenderer>();
        const float x = share * side.halfLength;
        arrow->points = {{x - 0.17f, 0.46f}, {x, 0.29f}, {x + 0.17f, 0.46f}};
        arrow->style = {0.05f, ink, ink, true};
        arrow->sortingOrder = kGoalMark;
    }

    const bool isUpright = side.distance == kInnerCorner.x;
    const auto label = Object::Create("Label", marking)->Add<TextRenderer>();
    label->object()->SetLocalTransform({.position = {0, 0.4f, 0}, .rotation = {-side.angle}});
    label->text = isUpright ? "ゴ\n︱\nル" : "ゴール";
    label->style.font = Font::Bold();
    label->style.size = 0.36f;
    label->color = ink;
    label->sortingOrder = kGoalMark;
    return marking;
}

Ref<HitCheckWall> AddGoalWall(Ref<Object> parent, const Side& side, const std::shared_ptr<Sprite>& light) {
    const auto trigger = AddSlab(parent, "Goal", side, kGoalReach);
    trigger->SetTrigger(true);
    trigger->object()->Add<SpriteRenderer>(OpenEdge(side))->sortingOrder = kOpenEdge;
    const auto goal = trigger->object()->Add<HitCheckWall>();
    goal->m_Marking = AddGoalMarking(trigger->object(), side, light);
    return goal;
}

}  // namespace

void BuildWalls() {
    const Assembly wiredFirst;
    const auto light = FadingLight();
    const Ref<Object> walls = Object::Create("FloorManager"), goals = Object::Create("GoalManager");
    walls->SetLayer(define::Layer::GAME_LAYER);
    goals->SetLayer(define::Layer::GAME_LAYER);

    std::vector<Ref<HitCheckWall>> goalWalls;
    for (const Side& side : kSides) {
        AddWall(walls, side, light);
        goalWalls.push_back(AddGoalWall(goals, side, light));
    }
    walls->Add<FloorManager>();
    goals->Add<GoalManager>()->m_HitCheckList = std::move(goalWalls);
}
