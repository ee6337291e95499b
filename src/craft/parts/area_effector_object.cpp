/*
 * Brings a zone's stored power and angle into effect and shows the editor's arrow for them. Init
 * and the setters change data and then call ApplyData, which copies it to the model's AreaForce.
 * The arrow is created from OnUpdate in craft mode, and in its own late update it reads the angle
 * back from the zone.
 */
#include "craft/parts/area_effector_object.h"

#include "craft/craft_state_manager.h"
#include "craft/parts/physics_parts.h"
#include "craft/records/thousandths.h"
#include "craft/resource_paths.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics::craft {

void AreaEffectorData::Keys(const JsonKeys& key) {
    ThousandthsKey(key, "fource_area_power", Power, m_StoredPower);
    ThousandthsKey(key, "fource_area_angle", Angle, m_StoredAngle);
}

void AreaEffectorObject::Init(const Json& _json) {
    data.ParseFromJSON(_json);
    ApplyData();
}

void AreaEffectorObject::SetPower(float _power) {
    data.Power = _power;
    ApplyData();
}

void AreaEffectorObject::SetAngle(float _angle) {
    data.Angle = _angle;
    ApplyData();
}

void AreaEffectorObject::ApplyData() {
    const Ref<Object> model = object()->Get<PhysicsParts>()->PrefabParts();
    // Without a model the values stay in data only, and ApplyData has to run again once there is
    // one.
    if (!model) return;
    for (const Ref<SpriteRenderer>& sprite : model->GetAllInChildren<SpriteRenderer>()) sprite->color = Color;
    if (const Ref<AreaForce> force = model->GetInChildren<AreaForce>()) {
        force->magnitude = data.Power;
        force->angle = data.Angle;
    }
}

void AreaEffectorObject::OnUpdate() {
    // guideUI doubles as the mark that the arrow exists, so it is created once, on the first
    // update in craft mode.
    if (guideUI || CraftStateManager::PlayMode() != PLAY_MODE::CRAFT) return;
    guideUI = Instantiate(define::CraftPrefabPath::AREA_EFFECTOR_GUIDE, object());
    guideUI->Get<AreaEffectorDirectionDisplay>()->Init(this);
}

void AreaEffectorDirectionDisplay::Init(Ref<AreaEffectorObject> _target) {
    target = _target;
    rendererObject = object()->GetInChildren<Renderer>();
    rendererObject->SetEnabled(false);
}

void AreaEffectorDirectionDisplay::OnLateUpdate() {
    // The search starts at the parent, so that the zone's own PhysicsParts does not count as a
    // group.
    const bool isInGroup = bool(target->object()->Parent()->GetInParents<PhysicsParts>());
    rendererObject->SetEnabled(!isInGroup);
    if (isInGroup) return;

    object()->SetLocalPosition({0, 0, -1});
    rotator->SetLocalRotation({target->Angle()});
    const Vec2 size = glm::abs(Vec2(object()->WorldScale()));
    // Cancels the zone's stretch: a world scale of 4 by 2 gives a local scale of 0.5 by 1, so the
    // arrow ends up 2 by 2. A side of zero is skipped, as it would be divided by.
    if (size.x > 0 && size.y > 0) scale->SetLocalScale({std::min(size.x, size.y) / size, 1});
}

}  // namespace velmor::physics::craft
