/*
 * Turns finger drags into rotation, scale or cord width of the selected part. Two base flows do
 * the measuring: SelectActionTurn makes an angle of the movement and calls Turn, while
 * SelectActionPull makes a growth for each axis and calls Pull, which the diagonal gestures reduce
 * to one number for Grow. The derived classes decide what changes. In both flows SelectCursor
 * hears of the gesture through NoteGesture before the part changes, and Reselect follows
 * afterwards.
 */
#include "editor/selection/gesture_actions.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "craft/parts/area_effector_object.h"
#include "craft/parts/craft_parts.h"
#include "craft/parts/elastic_cord_object.h"
#include "editor/selection/select_cursor.h"
#include "engine/render/camera.h"

using namespace velmor::physics::craft;

namespace {

constexpr float kStepAngle = 15;
constexpr float kMinScale = 0.05f, kMaxScale = 100;
/// A mouse reports a slow diagonal as stairs, one axis at a time; this growth is about five pixels.
constexpr float kLongestStair = 0.035f;

/// A scale that is outside the limits already may stay there, but go no further.
float LimitFactor(float factor, float scale) {
    // The range always includes 1, so leaving the scale as it is stays possible. Scale 50 grows at
    // most twofold, to 100; scale 200 has the range 0.00025 to 1, so it can shrink but not grow. A
    // scale of 0 is left alone, which also avoids dividing by it.
    const float size = std::abs(scale);
    return size == 0 ? 1 : std::clamp(factor, std::min(kMinScale / size, 1.f), std::max(kMaxScale / size, 1.f));
}

/// Keeps the members of a group within the limits too, since they keep their size when they leave it.
Vec2 LimitFactors(Vec2 factors, const CraftParts& part, bool keepsShape) {
    const auto limitBy = [&](Vec2 scale, bool isAligned) {
        factors = {LimitFactor(factors.x, scale.x), LimitFactor(factors.y, scale.y)};
        // A turned member feels both factors on each of its axes, so each factor must respect both
        // scales. This also keeps equal factors equal when the shape is kept: both ranges include
        // 1, so the order of the two clamps does not matter.
        if (!isAligned) factors = {LimitFactor(factors.x, scale.y), LimitFactor(factors.y, scale.x)};
    };
    limitBy(part.object()->LocalScale(), !keepsShape);
    // Members are judged by their world scale, which includes the group's own; cord ends are
    // passed over.
    for (const Ref<PhysicsParts>& member : part.Members()) {
        const Object& object = *member->object();
        if (!member->ElasticCord()) limitBy(object.WorldScale(), !keepsShape && object.LocalRotation().angle == 0);
    }
    return factors;
}

void Scale(CraftParts& part, Vec2 growth, bool keepsShape) {
    // Growth is relative: 0.1 means a factor of 1.1, so a scale of 2 becomes 2.2 if the limits
    // allow it.
    const Vec2 factors = LimitFactors(1.f + growth, part, keepsShape);
    part.object()->SetLocalScale({Vec2(part.object()->LocalScale()) * factors, 1});
    part.UpDateFrameLine();
}

}  // namespace

void SelectActionTurn::PointerDown(const PointerEvent&, CraftParts&) { SoundManager::PlaySE(SoundManager::kButtonSE); }

void SelectActionTurn::PointerDrag(const PointerEvent& event, CraftParts& parts) {
    const Vec2 finger = m_UICamera->ScreenToWorld(event.position), cursor = SelectCursor::GetTransform()->Position();
    // The sign follows the side of the cursor the finger is on, so that circling it adds up in one
    // direction. A delta of (3, 2) gives 5 at the lower right and -5 at the upper left.
    const float pixels = (finger.y <= cursor.y ? event.delta.x : -event.delta.x) +
                         (finger.x >= cursor.x ? event.delta.y : -event.delta.y);
    SelectCursor::NoteGesture();
    Turn(parts, pixels * (m_Speed * 10));
    SelectCursor::Reselect();
}

void SelectActionRotation::Turn(CraftParts& _parts, float _angle) {
    Rotation rotation = _parts.object()->LocalRotation();
    rotation.angle = WrapDegrees(rotation.angle + _angle);
    _parts.object()->SetLocalRotation(rotation);
}

void SelectActionRotation15::PointerDown(const PointerEvent& event, CraftParts& parts) {
    SelectActionTurn::PointerDown(event, parts);
    m_NowRotZ = 0;
}

void SelectActionRotation15::Turn(CraftParts& _parts, float _angle) {
    m_NowRotZ += _angle;
    // Small turns add up in m_NowRotZ, and the part stays still until they reach 15 degrees either
    // way.
    if (std::abs(m_NowRotZ) < kStepAngle) return;
    const float stepped = WrapDegrees(_parts.object()->LocalRotation().angle) + std::copysign(kStepAngle, m_NowRotZ);
    // Snaps to a multiple of 15 and keeps what it cuts off for the next step. From 20 degrees a
    // step up gives 35: the part turns to 30, and the 5 left over count toward the next step.
    m_NowRotZ = std::fmod(stepped, kStepAngle);
    _parts.object()->SetLocalRotation({WrapDegrees(stepped - m_NowRotZ)});
}

bool SelectActionAreaEffectorRotation::Suits(const CraftParts& _parts) const {
    return _parts.AreaEffector() && !_parts.object()->GetInChildren<ElasticCordObject>();
}

void SelectActionAreaEffectorRotation::Turn(CraftParts& _parts, float _angle) {
    // Only the effector's angle turns; the part keeps its own rotation.
    _parts.AreaEffector()->SetAngle(WrapDegrees(_parts.AreaEffector()->Angle() + _angle));
}

void SelectActionPull::PointerDown(const PointerEvent& event, CraftParts&) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Taken from the main camera, because it is compared with the part's position, while the steps
    // are measured by the UI camera.
    m_DownPos = Camera::Main()->ScreenToWorld(event.position);
}

void SelectActionPull::PointerDrag(const PointerEvent& event, CraftParts& parts) {
    const Vec2 finger = m_UICamera->ScreenToWorld(event.position);
    const Vec2 step = (finger - std::exchange(m_PrevPos, finger)) / 2.f;
    SelectCursor::NoteGesture(IsCordEnd(parts) ? SelectCursor::Changed::BothCordEnds
                                               : SelectCursor::Changed::Selection);
    // The first drag has no earlier point of this gesture to measure from, so its step is dropped
    // and only m_PrevPos is kept.
    if (!std::exchange(m_IsDrag, true)) return;

    const Vec2 middle = parts.object()->Position();
    // Moving away from the middle grows the part on either side: pressed at the left, a finger
    // that goes 0.4 to the left gives a step of -0.2 and a growth of 0.2.
    Pull(parts, {middle.x < m_DownPos.x ? step.x : -step.x, middle.y < m_DownPos.y ? step.y : -step.y});
    SelectCursor::Reselect();
}

void SelectActionScale::Pull(CraftParts& _parts, Vec2 _growth) { Scale(_parts, _growth, false); }

void SelectActionPullDiagonal::PointerDown(const PointerEvent& event, CraftParts& parts) {
    SelectActionPull::PointerDown(event, parts);
    m_Gathered = {0, 0};
}

void SelectActionPullDiagonal::Pull(CraftParts& _parts, Vec2 _growth) {
    m_Gathered += _growth;
    const Vec2 size = glm::abs(m_Gathered);
    // While one axis is still 0, a short pull on the other waits: (0.02, 0) changes nothing, and a
    // further (0, 0.01) makes the part grow by 0.01.
    if (std::min(size.x, size.y) == 0 && std::max(size.x, size.y) < kLongestStair) return;
    const Vec2 growth = std::exchange(m_Gathered, {0, 0});
    // The smaller growth counts, so a pull along one axis alone, such as (0.04, 0), grows by 0.
    Grow(_parts, size.x > size.y ? growth.y : growth.x);
}

void SelectActionScaleAll::Grow(CraftParts& _parts, float _growth) { Scale(_parts, Vec2(_growth), true); }

void SelectActionElasticScaleCord::PointerDown(const PointerEvent& event, CraftParts& parts) {
    SelectActionPullDiagonal::PointerDown(event, parts);
    // What was left over from an earlier pull must not count in this one.
    m_Rest = 0;
}

void SelectActionElasticScaleCord::Grow(CraftParts& _parts, float _growth) {
    constexpr float kHundredth = 0.01f;
    const float wanted = m_Rest + _growth;
    // Whole hundredths are passed on and the rest is carried over: 0.037 gives 0.03 and keeps
    // 0.007, so a further 0.005 makes 0.012 and gives another 0.01.
    m_Rest = std::fmod(wanted, kHundredth);
    // A little over, or rounding down could take a hundredth more.
    _parts.ElasticCord()->UpDateLineWidth(wanted - m_Rest + kHundredth / 100);
}
