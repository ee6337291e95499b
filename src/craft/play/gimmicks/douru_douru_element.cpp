/*
 * Holds what each ball of a soft chain contributes when the chain is split anew. Dispose saves the
 * speed before the balls change parents, and Connect afterwards passes it on and joins
 * neighbouring pieces with a spring joint and a visible line.
 */
#include "craft/play/gimmicks/douru_douru_element.h"

#include "craft/play/gimmicks/douru_douru_manager.h"
#include "craft/play/gimmicks/scale_area.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"

namespace velmor::physics {
namespace {

/// Thinner than a ball, so that a soft stretch looks like a string of beads.
constexpr float kLinkWidth = 0.12f;
constexpr float kSmallestPiece = 0.1f;

}  // namespace

void DouruDouruConnectionLine::Init() {
    line = object()->Add<LineRenderer>();
    line->worldSpace = true;
}

void DouruDouruConnectionLine::StartLine(Ref<Object> _anchor0, Ref<Object> _anchor1, Color, float _width) {
    anchor0 = _anchor0;
    anchor1 = _anchor1;
    width = _width;
    isRunning = true;
    Follow();
}

void DouruDouruConnectionLine::Follow() {
    if (!isRunning || !line || !anchor0 || !anchor1) return;
    line->points = {anchor0->Position(), anchor1->Position()};
    // Balls of scale 1 and 0.5 with width 1 give 0.12 * 0.75 = 0.09.
    line->style.width = kLinkWidth * width * (anchor0->WorldScale().x + anchor1->WorldScale().x) / 2;
}

void DouruDouruElement::OnStart() { object()->Add<ScaleAreaLimitter>()->limit = kSmallestPiece; }

void DouruDouruElement::EnterArea() {
    isCollided = true;
    if (manager) manager->OnUpdateConnection();
}

void DouruDouruElement::Dispose() {
    Destroy(std::exchange(joint, nullptr));
    if (const Ref<RigidBody> body = RigidBody::AtOrAbove(object())) velocity = body->Velocity();
}

void DouruDouruElement::Connect(DouruDouruConnectionLine& _line, const DouruDouruConnectionParam&) {
    const Ref<RigidBody> piece = object()->Parent()->Get<RigidBody>();
    // Each ball of the piece does this in turn, so the piece ends up with the fastest of their
    // speeds: 2, 5 and 3 give 5.
    if (glm::length(velocity) > glm::length(piece->Velocity())) piece->SetVelocity(velocity);

    const Ref<RigidBody> following = next ? RigidBody::AtOrAbove(next->object()) : nullptr;
    // The chain's last ball has no next, and merging can put both balls into one body, which needs
    // no joint.
    if (!following || following == piece) return;

    joint = piece->object()->Add<SpringJoint>();
    joint->SetConnectedBody(following);
    joint->SetAnchor(object()->LocalPosition());
    joint->SetConnectedAnchor(next->object()->LocalPosition());
    joint->SetFrequency(0);
    // Being active marks the line as taken, so that GetLine hands out another one for the next
    // ball.
    _line.object()->SetActive(true);
    _line.StartLine(object(), next->object(), {}, 1);
}

}  // namespace velmor::physics
