/*
 * Keeps a drawn line, and if wanted a solid box along it, stretched between two objects that may
 * move. OnStart settles the box before it is first placed: removed when unwanted, created when
 * absent, and told to ignore what hangs beside either end. After that the updates rewrite the two
 * points and move the box along.
 */
#include "craft/play/gimmicks/joint_line.h"

#include "craft/play/gimmicks/gimmick.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace velmor::physics {
namespace {

constexpr float kColliderWidth = 0.35f;
/// Behind the parts, which stand at depth 0.
constexpr float kLineDepth = 1;

}  // namespace

void JointLine::OnCreate() {
    line = object()->Get<LineRenderer>();
    if (line) line->depth = kLineDepth;
}

void JointLine::OnStart() {
    if (!useCollision) {
        if (lineCollider) Destroy(lineCollider->object());
        return;
    }
    if (!lineCollider) {
        lineCollider = Object::Create("LineCollider", object()->Parent())->Add<BoxCollider>();
        lineCollider->object()->SetLayer(craft::define::Layer::QUESTION_LAYER);
        // Like the model's other colliders.
        lineCollider->SetEnabled(!IsInEditor(*object()));
    }
    IgnoreSiblingsOf(object());
    IgnoreSiblingsOf(target);
    UpdateCollision();
}

void JointLine::IgnoreSiblingsOf(Ref<Object> _end) {
    if (!_end || !_end->Parent()) return;
    // lineCollider must exist by now, which is why OnStart creates it first.
    for (const auto& collider : _end->Parent()->GetAllInChildren<Collider>()) lineCollider->Ignore(*collider);
}

void JointLine::OnUpdate() {
    if (!line || !target) return;
    line->worldSpace = true;
    line->points = {object()->Position(), target->Position()};
    if (useCollision) UpdateCollision();
}

void JointLine::UpdateCollision() {
    if (!lineCollider || !target) return;
    const Vec2 from = object()->Position(), to = target->Position();
    Object& box = *lineCollider->object();
    Rotation rotation = box.WorldRotation();
    // The box is long in y, so a quarter turn comes off. From (0, 0) to (0, 4) atan2 gives 90
    // degrees, so the box stays upright, centred on (0, 2) and 2 high.
    rotation.angle = glm::degrees(std::atan2(to.y - from.y, to.x - from.x)) - 90;
    box.SetWorldPose({(from + to) / 2.f, 0}, rotation);
    lineCollider->SetSize({kColliderWidth, glm::distance(from, to) / 2});
}

}  // namespace velmor::physics
