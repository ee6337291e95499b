#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "engine/io/json_record.h"
#include "engine/physics/contact_handler.h"

namespace engine {
class RigidBody;
}

namespace velmor::physics {

class ScaleEffector;

struct ScaleAreaData : JsonRecord<ScaleAreaData> {
    enum class Operator : int32_t { Add, Sub, Mul, Div };

    float value = 0;
    /// Seconds.
    float duration = 0;
    /// It takes only the goal's targets.
    bool onlySelectedObject = false;
    Operator operatorType = Operator::Add;

    Vec3 AppliedTo(Vec3 _scale) const;
    void Keys(const JsonKeys& key);
};

/// No ScaleArea makes the body that it lies on or below smaller than this.
class ScaleAreaLimitter final : public Component {
public:
    float limit = 0;
};

/// A trigger that resizes each body which enters it, for good, and again each time it comes back.
class ScaleArea final : public Gimmick, public ContactHandler {
public:
    ScaleAreaData data;
    /// Of the sprite on its object.
    Color color;

    /// Gives the objects of the bodies it has resized their scales of that time.
    void OnReset();

    void OnStart() override;
    void OnOverlapEnter(Collider& other) override;
    void OnOverlapExit(Collider& other) override;

private:
    std::vector<std::pair<Ref<ScaleEffector>, Vec2>> targetPool;
    /// How many colliders each body has inside.
    std::vector<std::pair<Ref<RigidBody>, int>> collidePool;
};

}  // namespace velmor::physics
