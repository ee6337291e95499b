/*
 * Builds tweens whose closures write an interpolated value to a target each time they are applied.
 * The factories hand a setter to one helper, which wraps it in a check that the target still
 * exists. Fading and tinting write to the object's area if it has one, and otherwise to the
 * renderers found among its children.
 */
#include "engine/ui/tween.h"

#include "engine/render/renderer.h"
#include "engine/ui/area.h"

namespace engine::tween {
namespace {

/// A target that has been destroyed is passed over.
template <class Apply>
Tween Of(Ref<Object> target, Apply apply) {
    return {[target, apply](float t) {
        if (target) apply(*target, t);
    }};
}

}  // namespace

Tween Scale(Ref<Object> target, float from, float to) {
    return Of(target, [=](Object& object, float t) { object.SetLocalScale({Vec2(glm::mix(from, to, t)), 1}); });
}

Tween Turn(Ref<Object> target, float from, float to) {
    return Of(target, [=](Object& object, float t) { object.SetLocalRotation({glm::mix(from, to, t)}); });
}

Tween Move(Ref<Object> target, Vec2 from, Vec2 to) {
    return Of(target, [=](Object& object, float t) {
        // The mix is not clamped, so an easing that goes past 1 carries the object past `to`: from
        // 0 to 10, a progress of 1.1 gives 11.
        const Vec2 position = glm::mix(from, to, t);
        if (const auto area = object.Get<ui::Area>()) return area->SetAnchoredPosition(position);
        // The tween gives only x and y, so the depth is read back and kept.
        object.SetLocalPosition({position, object.LocalPosition().z});
    });
}

Tween Fade(Ref<Object> target, float from, float to) {
    return Of(target, [=](Object& object, float t) {
        const float opacity = glm::mix(from, to, t);
        if (const auto area = object.Get<ui::Area>())
            area->opacity = opacity;
        else
            for (const auto& renderer : object.GetAllInChildren<Renderer>(Search::All)) renderer->tint.a = opacity;
    });
}

Tween Tint(Ref<Object> target, Color from, Color to) {
    return Of(target, [=](Object& object, float t) {
        const Color tint = Mix(from, to, t);
        if (const auto area = object.Get<ui::Area>())
            area->tint = tint;
        else
            for (const auto& renderer : object.GetAllInChildren<Renderer>(Search::All)) renderer->tint = tint;
    });
}

}  // namespace engine::tween
