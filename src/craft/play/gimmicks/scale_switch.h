#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "engine/io/json_record.h"
#include "engine/physics/physics.h"

namespace velmor::physics {

class ScaleEffector;

struct ScaleSwitchData : JsonRecord<ScaleSwitchData> {
    /// Factors on the size at the start.
    float max = 0, min = 0;
    /// Seconds.
    float duration = 0;

    void Keys(const JsonKeys& key);
};

/// Makes its object large and small by turns, once for each drawn line that hits it.
class ScaleSwitch final : public Gimmick {
public:
    ScaleSwitchData data;

    void InitCollision();
    /// Does nothing while the size is still changing.
    void Switch(Ref<RigidBody> _body);
    /// Lets every line switch it again.
    void Reset() { collidedList.clear(); }

private:
    void StartInPlay() override;

    float scale = 1;
    /// It is large.
    bool state = false;
    Ref<ScaleEffector> effector;
    std::vector<Ref<RigidBody>> collidedList;
};

/// Tells the ScaleSwitch on or above it of the bodies that hit the colliders on its object.
class ScaleSwitchCollision final : public Component, public ContactHandler {
public:
    void OnCollision(const Collision& collision) override;
};

}  // namespace velmor::physics
