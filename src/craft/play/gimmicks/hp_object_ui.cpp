/*
 * Shows what hits do to an object: a gauge scaled to the share that is left, and a number thrown
 * up for each hit. ShowDamageDisplay copies the template, sets the value and then starts the copy.
 * From there the number falls and fades by itself, until its finished flag makes the owner's
 * update destroy it.
 */
#include "craft/play/gimmicks/hp_object_ui.h"

#include <algorithm>

#include "app/widgets/sprite_label.h"
#include "engine/physics/physics.h"

namespace velmor::physics {

void HPObjectDamageDisplay::SetNumber(float _damage) {
    constexpr float kLargest = 1e9f;
    // 0.2 shows as 1. The cap comes before the cast because a float beyond about 2.147e9 does not
    // fit an int32_t.
    object()->Get<SpriteLabel>()->SetValue(static_cast<int32_t>(std::fmin(std::ceil(_damage), kLargest)));
}

void HPObjectDamageDisplay::Play() {
    isFinished = false;
    isPlayed = true;
    display = object()->Get<SpriteLabel>();
    display->order = sortingOrder;
    display->color = start;
}

void HPObjectDamageDisplay::OnUpdate() {
    if (!isPlayed) return;
    if (time > duration) isFinished = true;
    const float delta = Time::DeltaSeconds();
    velocity += Physics::kGravity * delta;
    object()->SetPosition({Vec2(object()->Position()) + velocity * delta, 0});
    // The test also covers a duration of 0, which takes the end colour without dividing.
    display->color = Mix(start, end, time < duration ? time / duration : 1);
    time += delta;
}

void HPObjectUI::UpdateHPGauge(float _ratio) {
    // Overkill gives a negative ratio, which unclamped would mirror the gauge.
    if (gauge) gauge->SetLocalScale({std::clamp(_ratio, 0.f, 1.f), 1, 1});
}

void HPObjectUI::ShowDamageDisplay(float _damage, Vec2 _point) {
    // Beside the object that holds the display, whose death fade would otherwise take the killing blow's number along.
    const Ref<Object> holder = object()->Parent();
    const Ref<Object> copy = damageDisplay->object()->Copy(holder ? holder->Parent() : nullptr);
    copy->SetWorldPose({_point, 0}, {});
    copy->SetActive(true);

    const auto number = damageDisplayList.emplace_back(copy->Get<HPObjectDamageDisplay>());
    number->SetNumber(_damage);
    number->Play();
}

void HPObjectUI::Reset() {
    for (const auto& number : std::exchange(damageDisplayList, {}))
        if (number) Destroy(number->object());
}

void HPObjectUI::OnUpdate() {
    for (const auto& number : damageDisplayList)
        if (number && number->IsFinished()) Destroy(number->object());
    std::erase(damageDisplayList, nullptr);
}

}  // namespace velmor::physics
