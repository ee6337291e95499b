/*
 * Puts the gimmicks of the manager's set onto the parts in the scene. Load finds each part by its
 * id and AddGimmick passes it to the method for its type, which reads the settings from the
 * record's JSON. Most types add a component, which is remembered so that Unload can destroy it;
 * the Extra types write to an area that is already there. Load ends by letting the parts pass
 * through each other, if the set asks for it.
 */
#include "devtools/gimmick_loader.h"

#include "craft/play/gimmicks/douru_douru_area.h"
#include "craft/play/gimmicks/hp_object.h"
#include "craft/play/gimmicks/scale_area.h"
#include "craft/play/gimmicks/scale_switch.h"
#include "craft/play/gimmicks/through_object.h"
#include "devtools/gimmick_manager.h"
#include "engine/physics/effectors.h"

namespace velmor::physics::devext {

void GimmickLoader::Load() {
    const QuestionGimmickInfo& set = GimmickManager::Instance()->Data();
    DrawShapeManager::Init(set.drawShapeData.type);
    for (const Assignment& info : set.List())
        if (const Ref<Object> part = Object::Find(info->partsId)) AddGimmick(*part, *info);
    SetDontCollisionEachObjects();
}

void GimmickLoader::Unload() {
    // Emptying the list first makes a second Unload do nothing. Values written into existing areas
    // are not in the list, so they stay.
    for (const Ref<Component>& component : std::exchange(addedComponents, {})) Destroy(component);
}

void GimmickLoader::AddGimmick(Object& _part, const PartsGimmickInfo& _info) {
    switch (_info.type) {
        case GimmickType::ScaleSwicth:
            return AddScaleSwitch(_part, _info);
        case GimmickType::HPObject:
            return AddHPObject(_part, _info);
        case GimmickType::PlatformEffector:
            return AddPlatformEffector(_part, _info);
        case GimmickType::ThroughObject:
            return AddThroughObject(_part, _info);
        case GimmickType::Extra:
            return AddExtraGimmick(_part, _info);
        case GimmickType::None:
            return;
    }
}

void GimmickLoader::AddScaleSwitch(Object& _part, const PartsGimmickInfo& _info) {
    // The data arrives after Add has returned, so code that runs inside Add still sees the
    // component's default data.
    AddTo<ScaleSwitch>(_part)->data = RecordFromText<ScaleSwitchData>(_info.json);
}

void GimmickLoader::AddHPObject(Object& _part, const PartsGimmickInfo& _info) {
    AddTo<HPObject>(_part)->param = RecordFromText<HPObjectParameter>(_info.json);
}

void GimmickLoader::AddPlatformEffector(Object& _part, const PartsGimmickInfo& _info) {
    const float arc = RecordFromText<PlatformEffectorData>(_info.json).surfaceArc;
    // The effector goes on the object of each solid collider, which may be a child of the part.
    // Triggers are left out.
    for (const Ref<Collider>& collider : _part.GetAllInChildren<Collider>())
        if (!collider->IsTrigger()) AddTo<OneWayPlatform>(*collider->object())->surfaceArc = arc;
}

void GimmickLoader::AddThroughObject(Object& _part, const PartsGimmickInfo& _info) {
    AddTo<ThroughObject>(_part)->data = RecordFromText<ThroughObjectData>(_info.json);
}

void GimmickLoader::AddExtraGimmick(Object& _part, const PartsGimmickInfo& _info) {
    // The record comes in as its base class, so the cast is needed to reach extraType. A record of
    // another class changes nothing.
    const auto* extra = dynamic_cast<const ExtraGimmickInfo*>(&_info);
    if (!extra) return;
    if (extra->extraType == ExtraGimmickType::ScaleArea) AddScaleArea(_part, _info);
    if (extra->extraType == ExtraGimmickType::DouruDouruArea) AddDouruDouruArea(_part, _info);
}

void GimmickLoader::AddScaleArea(Object& _part, const PartsGimmickInfo& _info) {
    // Replaces the area's whole data, unlike AddDouruDouruArea, which sets just useMerge and
    // leaves the other settings of param alone.
    if (const auto area = _part.GetInChildren<ScaleArea>()) area->data = RecordFromText<ScaleAreaData>(_info.json);
}

void GimmickLoader::AddDouruDouruArea(Object& _part, const PartsGimmickInfo& _info) {
    if (const auto area = _part.GetInChildren<DouruDouruArea>())
        area->param.useMerge = RecordFromText<DouruDouruConnectionParam>(_info.json).useMerge;
}

void GimmickLoader::SetDontCollisionEachObjects() {
    const bool isOn = GimmickManager::Instance()->Data().dontCollisionEachObjects;
    Log::Info("dontCollisionEachObjects: {}", isOn);
    if (!isOn) return;
    const std::vector<Ref<Object>> parts = ActiveParts();
    Log::Info("parts: {}", parts.size());
    // Takes each pair once, and each part with itself as well. Three parts give six calls: 0-0,
    // 1-0, 1-1, 2-0, 2-1 and 2-2.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = 0; j <= i; ++j) LetPassThrough(*parts[i], *parts[j]);
}

}  // namespace velmor::physics::devext
