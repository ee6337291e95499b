/*
 * Scrolls content by changing its anchored y, from which position and speed are derived. While
 * held, OnDrag places the content and OnLateUpdate measures its speed; after release, Glide
 * carries it on, eases it to a wheel target or springs it back from an end. Report tells the
 * listener about changes. ScrollBar reads the view each frame and moves it through SetPosition.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/stack.h"

namespace engine::ui {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f, kSpring = 14, kWheelEase = 18;
/// Canvas units a second.
constexpr float kRestingSpeed = 4;
/// How far an end can be overdrawn, as a share of the viewport.
constexpr float kGive = 0.3f;
constexpr float kShortestThumb = 36;

// The exponential makes the motion independent of the frame rate. Landing exactly on the target
// within 0.1 lets Glide detect arrival by equality.
float Approach(float from, float to, float rate, float seconds) {
    const float next = to + (from - to) * std::exp(-rate * seconds);
    return std::abs(next - to) < 0.1f ? to : next;
}

}  // namespace

float ScrollView::Range() const { return std::max(content->Size().y - content->Parent()->Size().y, 0.0f); }

float ScrollView::Position() const { return Range() > 0 ? 1 - Offset() / Range() : 1; }

void ScrollView::SetPosition(float position) {
    if (!std::isfinite(position)) return;
    // Range() reads laid-out sizes, so the rows are arranged before it is used.
    if (const Ref<Stack> stack = content->object()->Get<Stack>(); stack && stack->IsLive()) stack->Arrange();
    Stop();
    m_pulled = m_lastOffset = Clamped((1 - position) * Range());
    content->SetAnchoredY(m_pulled);
    Report();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::DeltaSeconds();
    if (!IsHeld())
        Glide(seconds);
    else if (seconds > 0)
        m_velocity = glm::mix(m_velocity, (Offset() - m_lastOffset) / seconds, 0.4f);
    m_lastOffset = Offset();
    Report();
}

void ScrollView::Glide(float seconds) {
    float offset = Offset();
    if (m_wheelTarget) {
        offset = Approach(offset, Clamped(*m_wheelTarget), kWheelEase, seconds);
        if (offset == Clamped(*m_wheelTarget)) m_wheelTarget.reset();
    } else {
        const bool overdrawn = offset != Clamped(offset);
        // Beyond an end the speed dies twelve times as fast, so that the spring below soon wins.
        m_velocity *= std::exp(-(overdrawn ? 3 * kSpring : kFriction) * seconds);
        if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
        offset += m_velocity * seconds;
        if (overdrawn) offset = Approach(offset, Clamped(offset), kSpring, seconds);
    }
    content->SetAnchoredY(offset);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsHeldBy(event)) return;
    Stop();
    m_pulled = m_lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event) || Range() == 0) return;
    const Ref<Area> viewport = content->Parent();
    m_pulled += viewport->ToScreen().Inverse().Vector(event.delta).y;
    const float beyond = m_pulled - Clamped(m_pulled);
    const float give = kGive * std::max(viewport->Size().y, 1.0f);
    // The excess starts at half the finger's speed and stays below `give`. With a viewport of 200,
    // `give` is 60, and pulling 120 too far shows 120 * 60 / 240 = 30.
    content->SetAnchoredY(Clamped(m_pulled) + beyond * give / (std::abs(beyond) + 2 * give));
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (IsHeldBy(event) && event.cancelled) Stop();
    Control::OnPointerUp(event);
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (Range() == 0) return false;
    m_velocity = 0;
    // Counts from the pending target, so quick notches add up instead of restarting from where the
    // content has got to.
    m_wheelTarget = Clamped(m_wheelTarget.value_or(Offset()) - notches.y * wheelStep);
    return true;
}

void ScrollView::Stop() {
    m_velocity = 0;
    m_wheelTarget.reset();
}

void ScrollView::Report() {
    if (std::exchange(m_reported, Position()) != Position() && onScroll) onScroll(m_reported);
}

void ScrollBar::OnLateUpdate() {
    area()->opacity = view->Range() > 0 ? 1 : 0;
    if (view->Range() == 0) return;
    const float length = area()->Size().y;
    // The visible part of the content: 250 of 1000 leaves a range of 750 and gives 0.25.
    const float shown = 1 - view->Range() / view->content->Size().y;
    thumb->SetHeight(std::min(std::max(length * shown, kShortestThumb), length));
    // Follows the new thumb height, since Travel() depends on it.
    thumb->SetAnchoredY((std::clamp(view->Position(), 0.0f, 1.0f) - 0.5f) * Travel());
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsHeldBy(event)) return;
    const float fromThumb = thumb->FromScreen(event.position).y;
    // A press off the thumb has no grip, so OnDrag brings the thumb's middle to the finger.
    m_grip = std::abs(fromThumb) <= thumb->Size().y / 2 ? fromThumb : 0;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event) || !view->Enabled()) return;
    const float fromMiddle = area()->FromScreen(event.position).y - area()->LocalRect().Center().y;
    // When the thumb fills the bar, Travel() is 0 and the quotient is not finite; SetPosition
    // ignores it.
    view->SetPosition((fromMiddle - m_grip) / Travel() + 0.5f);
}

}  // namespace engine::ui
