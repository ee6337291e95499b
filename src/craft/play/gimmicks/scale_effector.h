#pragma once

#include <optional>

#include "engine/prelude.h"

namespace velmor::physics {

/// Resizes a body about any point, by a pivot that it puts between the body's object and its children. The object
/// keeps its own scale, in which hinges and cords are anchored; all sizes here include that scale.
class ScaleEffector final : public Component {
public:
    bool IsBusy() const { return isBusy; }
    /// Who started the running change; nobody when there is none.
    EntityId Tag() const { return currentTag; }
    Vec3 Scale() const;

    /// Goes from the present size to `_target` in `_time` seconds, about the world point `_pivot`. A body whose width
    /// reaches 0 is put far outside the field.
    void StartScale(EntityId _tag, float _time, Vec3 _target, Vec3 _pivot, bool _autoDestroy);
    /// Takes the pivot out again, and puts the children where they were before the first change.
    void Reset();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetScale(Vec3 _scale);

    float time = 0, current = 0;
    Vec3 start{1}, target{1};
    bool autoDestroy = false, isBusy = false;
    /// In the world, in the order of childList.
    std::optional<std::vector<Vec2>> positionLog;
    std::vector<Ref<Object>> childList;
    Ref<Object> rootTransform;
    bool isInitialized = false;
    EntityId currentTag;
};

}  // namespace velmor::physics
