#pragma once

#include "devtools/found_in_scene.h"
#include "devtools/gimmick_info.h"

namespace velmor::physics::devext {

/// Gives the parts of the scene, found by name, the gimmicks of the manager's set.
class GimmickLoader final : public FoundInScene<GimmickLoader> {
public:
    /// The parts root. Nothing reads it.
    Ref<Object> root;

    /// Each call adds the components anew.
    void Load();
    /// Destroys the added components.
    void Unload();

    void AddGimmick(Object& _part, const PartsGimmickInfo& _info);
    void AddScaleSwitch(Object& _part, const PartsGimmickInfo& _info);
    void AddHPObject(Object& _part, const PartsGimmickInfo& _info);
    void AddPlatformEffector(Object& _part, const PartsGimmickInfo& _info);
    void AddThroughObject(Object& _part, const PartsGimmickInfo& _info);
    /// These three change an area of the part's model, if it has one.
    static void AddExtraGimmick(Object& _part, const PartsGimmickInfo& _info);
    static void AddScaleArea(Object& _part, const PartsGimmickInfo& _info);
    static void AddDouruDouruArea(Object& _part, const PartsGimmickInfo& _info);
    static void SetDontCollisionEachObjects();

private:
    template <class T>
    Ref<T> AddTo(Object& _object) {
        const Ref<T> component = _object.Add<T>();
        addedComponents.emplace_back(component);
        return component;
    }

    std::vector<Ref<Component>> addedComponents;
};

}  // namespace velmor::physics::devext
