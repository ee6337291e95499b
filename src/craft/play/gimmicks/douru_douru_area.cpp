/*
 * Looks each frame for balls of drawn lines inside its box and marks them as touched. The first
 * ball found of a line brings in a DouruDouruManager, which puts an element on every ball;
 * EnterArea on an element then has the line split anew.
 */
#include "craft/play/gimmicks/douru_douru_area.h"

#include "craft/play/gimmicks/douru_douru_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics {

void DouruDouruConnectionParam::Keys(const JsonKeys& key) {
    key("drawRoot", drawRoot);
    key("duplicatedTag", duplicatedTag);
    key("dampingRatio", dampingRatio);
    key("frequency", frequency);
    key("useMerge", useMerge);
}

void DouruDouruArea::OnCreate() { box = object()->Get<BoxCollider>(); }

void DouruDouruArea::OnStart() {
    if (const auto sprite = object()->Get<SpriteRenderer>()) sprite->color = color;
    Gimmick::OnStart();
}

void DouruDouruArea::OnUpdate() {
    if (!box) return;
    const Affine world = object()->WorldMatrix();
    // The lengths of the matrix columns are the world scale, and the direction of the x column is
    // the rotation.
    const Vec2 size = box->Size() * Vec2(glm::length(world.x), glm::length(world.y));
    const float angle = glm::degrees(std::atan2(world.x.y, world.x.x));

    for (const Ref<Collider>& ball : Physics::CollidersInBox(Vec2(object()->Position()) + box->Offset(), size, angle)) {
        const Ref<RigidBody> body = ball->Body();
        if (!body || (body->object()->Tag() != param.drawRoot && body->object()->Tag() != param.duplicatedTag))
            continue;
        // A ball without an element is still under its line's root, so this body is the root's.
        // Init must run before the next line, which relies on the element it adds.
        if (!ball->object()->Get<DouruDouruElement>()) object()->Add<DouruDouruManager>()->Init(param, body->object());
        const Ref<DouruDouruElement> element = ball->object()->Get<DouruDouruElement>();
        if (!element->IsCollided()) element->EnterArea();
    }
}

}  // namespace velmor::physics
