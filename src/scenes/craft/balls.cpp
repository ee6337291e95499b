// The three shapes of ball that lines are drawn with.

#include "craft/play/draw_shape_manager.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

using namespace velmor::physics;

namespace {

// Shared by the round and the square ball: the square's side is 2 * 0.125 = 0.25, the diameter of
// the round one.
constexpr float kRadius = 0.125f;

Ref<Object> AddBall(const std::string& name, const char* picture) {
    const Ref<Object> ball = Object::Create(name);
    ball->SetLayer(craft::define::Layer::GAME_LAYER);
    // In front of the stroke that joins the balls.
    ball->Add<SpriteRenderer>(Sprite::Load(picture))->sortingOrder = 1;
    return ball;
}

Ref<Object> BuildSphere() { return AddBall("Sphere", "craft/ball_sphere.svg")->Add<CircleCollider>(kRadius)->object(); }

Ref<Object> BuildRect() {
    return AddBall("Rect", "craft/ball_rect.svg")->Add<BoxCollider>(Vec2(2 * kRadius))->object();
}

// Ten corners, 36 degrees apart, alternate between points at 0.15 and notches at 0.07: corner 0 is
// a point at 90 degrees, corner 1 a notch at 126. The notches lie inside the straight line between
// two points, so the outline is not convex.
Ref<Object> BuildStar() {
    Outline corners;
    for (int corner = 0; corner < 10; ++corner)
        corners.push_back(Direction(90 + 36.f * static_cast<float>(corner)) * (corner % 2 ? 0.07f : 0.15f));
    return AddBall("Star", "craft/ball_star.svg")->Add<PolygonCollider>(std::move(corners))->object();
}

const RegisterTemplate kSphere{DrawShapeManager::PathOf(DrawShapeType::Sphere), BuildSphere};
const RegisterTemplate kRect{DrawShapeManager::PathOf(DrawShapeType::Rect), BuildRect};
const RegisterTemplate kStar{DrawShapeManager::PathOf(DrawShapeType::Star), BuildStar};

}  // namespace
