/*
 * Turns a pointer's drag in play into a solid line of balls. Each accepted point goes through
 * AddPoint, which opens a root if needed, makes a ball, fills the gap to the one before and joins
 * it to the stroke. FinishLine then gives the root its body and adds to the counts. m_CreateParent
 * is the line in hand: null means none, and a failed step clears it by finishing the line. A
 * finished line is watched by its DrawObject, which removes it once it is out of the field and out
 * of sight.
 */
#include "craft/play/physics_draw_manager.h"

#include <algorithm>

#include "craft/manager/parts_manager.h"
#include "craft/play/draw_shape_manager.h"
#include "craft/play/gimmicks/douru_douru_element.h"
#include "craft/play/goal_manager.h"
#include "craft/play/stroke_renderer.h"
#include "craft/tags.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics::craft {
namespace {

using define::Layer;
using define::Tag;

/// The room that a line needs from parts and other lines: to start, and for each ball.
constexpr float kStartClearance = 0.2f, kBallClearance = 0.22f;
/// A touch point must be this far from the last one, and from every ball of the line, to make a ball.
constexpr float kLeastMove = 0.1f, kRetouchDistance = 0.15f;
constexpr float kWidestGap = 0.25f, kFillerSpacing = 0.16f;
// The first filler lies on the ball before the gap, so 150 of them reach at most 149 * 0.16 =
// 23.84 units.
constexpr int kMaxFillers = 150;
/// Measured from CIRCLE_POS_Z, which leaves about 0.14 in the plane.
constexpr float kFilledDistance = 1.01f;
/// Balls that are not round get only a thread, which leaves their shape visible.
constexpr float kStrokeWidth = 0.25f, kThreadWidth = 0.06f;

bool IsBlocked(Vec2 point, float clearance) {
    return !Physics::CollidersInCircle(point, clearance, MaskOf(Layer::QUESTION_LAYER)).empty();
}

bool IsPlaying() { return CraftStateManager::PlayMode() == PLAY_MODE::PHYSICS; }

bool CanDraw() { return IsPlaying() && GoalManager::State() == define::CLEAR_STATE::CHECK; }

/// At once, so that nothing runs into it in the rest of this frame.
void Remove(Ref<Object> object) {
    object->SetActive(false);
    Destroy(object);
}

}  // namespace

void PhysicsDrawManager::OnCreate() {
    m_Instance = this;
    m_GameCamera = Camera::Main();
}

void PhysicsDrawManager::AddObjectCount(int _add) {
    if (m_Instance) m_Instance->m_FieldCount += _add;
}

void PhysicsDrawManager::ChangeState(PLAY_MODE _mode) {
    if (m_Instance) m_Instance->object()->SetActive(_mode == PLAY_MODE::PHYSICS);
}

void PhysicsDrawManager::Reset() {
    if (!m_Instance) return;
    PhysicsDrawManager& self = *m_Instance;
    for (const Ref<Object>& line : self.object()->Children()) Remove(line);
    // The line in hand is one of the children just removed, so nothing may be added to it any
    // more.
    self.m_CreateParent = self.m_PrevObject = nullptr;
    self.m_DrawCnt = self.m_DrawMass = self.m_ToralCount = self.m_FieldCount = self.m_TempCount = 0;
    self.m_IsDrawing = false;
    self.m_IsReset = true;
}

std::vector<Ref<SpriteRenderer>> PhysicsDrawManager::GetSphereRendererList() {
    if (!m_Instance) return {};
    return m_Instance->object()->GetAllInChildren<SpriteRenderer>();
}

void PhysicsDrawManager::OnUpdate() {
    if (!CanDraw()) FinishLine();
}

void PhysicsDrawManager::OnPointerDown(const PointerEvent& event) {
    if (m_PointerID || !CanDraw()) return;
    m_PointerID = event.id;
    AddPoint({m_GameCamera->ScreenToWorld(event.position), m_GameCamera->object()->Position().z});
}

void PhysicsDrawManager::OnDrag(const PointerEvent& event) {
    const Ref<Camera> camera = Camera::Main();
    if (m_PointerID != event.id || !CanDraw() || !camera) return;
    const Vec2 point = camera->ScreenToWorld(event.position);
    // A point outside the drawing area is passed over without ending the line, which goes on when
    // the pointer comes back in.
    if (!Physics::CollidersAt(point, MaskOf(Layer::DRAW_AREA_LAYER)).empty()) AddPoint({point, 0});
}

void PhysicsDrawManager::OnPointerUp(const PointerEvent& event) {
    if (m_PointerID != event.id) return;
    if (IsPlaying()) FinishLine();
    m_PointerID.reset();
    m_IsCreateRoot = false;
}

void PhysicsDrawManager::StartLine(Vec2 _point) {
    // m_IsCreateRoot stays set until the pointer is lifted, so a press gives one line at most. A
    // blocked start leaves it unset, and the drag can still start the line at a free place.
    if (m_CreateParent || m_IsCreateRoot || IsBlocked(_point, kStartClearance)) return;
    m_CreateParent = Object::Create("DRAW_ROOT");
    m_CreateParent->SetTag(Tag::TAG_DRAW_ROOT);
    m_CreateParent->SetLayer(Layer::DRAW_AREA_LAYER);
    m_CreateParent->SetParent(object());
    const bool isRound = DrawShapeManager::data->type == DrawShapeType::Sphere;
    m_CreateParent->Add<StrokeRenderer>(m_Halo, isRound ? kStrokeWidth : kThreadWidth);
    m_LastPos = Vec3(0);
    m_AddMass = 0;
    m_HistroyList.clear();
    m_IsCreateRoot = true;
}

void PhysicsDrawManager::AddPoint(Vec3 _point) {
    StartLine(_point);
    if (!m_CreateParent || glm::distance(_point, m_LastPos) < kLeastMove) return;

    const auto retouched = std::ranges::find_if(m_HistroyList, [&](const Ref<Object>& ball) {
        return glm::distance(ball->Position(), _point) < kRetouchDistance;
    });
    if (retouched != m_HistroyList.end()) {
        // The next ball is joined to the one touched again, which lets a line fork.
        m_PrevObject = *retouched;
        ++m_AddMass;
        return;
    }

    m_IsDrawing = !IsBlocked(_point, kBallClearance);
    // A blocked point makes no ball but keeps the line open; the next free one may then have a gap
    // to fill across the obstacle.
    if (!m_IsDrawing) return;
    const Ref<Object> ball = CreateBall(_point);
    if (!ball) return FinishLine();

    const bool hasGap = m_PrevObject && glm::distance(m_PrevObject->Position(), ball->Position()) > kWidestGap;
    if (hasGap) FillGap(_point);
    // FillGap finishes the line when a filler is blocked or cannot be made, which leaves the new
    // ball without a root.
    if (!m_CreateParent) return Remove(ball);

    Append(ball, hasGap ? m_HistroyList.back() : m_PrevObject);
    m_PrevObject = ball;
    m_LastPos = _point;
}

void PhysicsDrawManager::FillGap(Vec3 _point) {
    const Vec3 from = m_PrevObject->Position(), direction = glm::normalize(_point - from);
    for (int i = 0; i < kMaxFillers; ++i) {
        // From (0, 0) to (0.5, 0) the fillers go to x = 0, 0.16, 0.32 and 0.48; the last is 0.02
        // short, within the 0.14 that ends the loop.
        const Vec2 place = from + direction * (kFillerSpacing * static_cast<float>(i));
        const Ref<Object> filler = IsBlocked(place, kBallClearance) ? nullptr : CreateBall(place);
        if (!filler) return FinishLine();
        // After a retouch, the ball before the gap need not be the last in the list.
        Append(filler, i == 0 ? m_PrevObject : m_HistroyList.back());
        if (glm::distance(Vec3(place, CIRCLE_POS_Z), _point) <= kFilledDistance) return;
    }
}

Ref<Object> PhysicsDrawManager::CreateBall(Vec2 _point) {
    const auto shape = DrawShapeManager::Create();
    if (!shape) return {};
    const Ref<Object> ball = shape->Instantiate();
    ball->SetTag(Tag::TAG_DRAW_SPHERE);
    ball->SetWorldPose({_point, 0}, {});
    ball->Get<SpriteRenderer>()->color = {};
    ball->Get<Collider>()->SetMaterial(m_DefaultBall);
    ++m_TempCount;
    return ball;
}

void PhysicsDrawManager::Append(Ref<Object> _ball, Ref<Object> _neighbour) {
    _ball->SetParent(m_CreateParent);
    m_HistroyList.push_back(_ball);
    m_CreateParent->Get<StrokeRenderer>()->AddBall(*_ball, *(_neighbour ? _neighbour : _ball));
}

void PhysicsDrawManager::FinishLine() {
    // Taking the root out first makes a further call do nothing, which OnUpdate relies on while
    // drawing is not allowed.
    const Ref<Object> line = std::exchange(m_CreateParent, nullptr);
    if (!line) return;
    m_IsDrawing = false;
    m_PrevObject = nullptr;
    if (m_HistroyList.empty()) return Destroy(line);

    ++m_DrawCnt;
    // An empty line has returned above, so the flag waits for the first line that has balls.
    if (std::exchange(m_IsReset, false)) PartsManager::SetRigidBodyParam();

    const auto balls = static_cast<int>(m_HistroyList.size());
    // Retouches count only towards the cap: 10 balls and 5 retouches weigh 10, unless 15 is over
    // kMaxMass.
    const int mass = balls + m_AddMass > DrawObject::kMaxMass ? DrawObject::kMaxMass : balls;
    line->Add<RigidBody>()->SetMass(static_cast<float>(mass));
    m_DrawMass += mass;
    for (const Ref<Object>& ball : m_HistroyList) ball->SetLayer(Layer::QUESTION_LAYER);

    // Until this is added, LineOf finds no line above a ball, so a line still being drawn is not
    // found that way as a target.
    line->Add<DrawObject>()->SetDrawCount(m_TempCount);
    m_ToralCount += m_TempCount;
    m_FieldCount += m_TempCount;
    m_TempCount = 0;
}

Ref<Object> DrawObject::LineOf(const Object& _ball) {
    if (const auto element = _ball.Get<DouruDouruElement>()) return element->drawRoot;
    const Ref<DrawObject> line = _ball.GetInParents<DrawObject>();
    return line ? line->object() : nullptr;
}

void DrawObject::OnUpdate() {
    if (!IsPlaying() || PhysicsParts::kField.Contains(object()->Position())) return;
    const auto balls = object()->GetAllInChildren<SpriteRenderer>();
    // The root's position alone does not decide, since balls of a long line may still be in view.
    if (std::ranges::any_of(balls, [](const auto& ball) { return ball->IsVisible(); })) return;
    // Lowers only the number in the field; m_ToralCount still includes the line.
    PhysicsDrawManager::AddObjectCount(-m_DrawCount);
    Destroy(object());
}

}  // namespace velmor::physics::craft
