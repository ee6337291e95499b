#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "engine/io/json_record.h"

namespace velmor::physics {

/// Which other parts a part still collides with: none, those of its own type, or all. Any part collides with one of
/// the type All.
enum class ThroughObjectType : int32_t { NothingCollision, ThroughObjectOnly, All };

struct ThroughObjectData : JsonRecord<ThroughObjectData> {
    ThroughObjectType type = ThroughObjectType::NothingCollision;

    void Keys(const JsonKeys& key) { key("type", type); }
};

/// Lets its part pass through the parts that are there when it starts. Walls and drawn lines still stop it.
class ThroughObject final : public Gimmick {
public:
    ThroughObjectData data;

    void SetCollisionSetting();

private:
    void StartInPlay() override { SetCollisionSetting(); }
};

/// The values of a part's OneWayPlatform.
struct PlatformEffectorData : JsonRecord<PlatformEffectorData> {
    /// Degrees of the solid side.
    float surfaceArc = 180;

    void Keys(const JsonKeys& key) { key("surfaceArc", surfaceArc); }
};

/// The objects of the scene's active parts, members of groups included.
std::vector<Ref<Object>> ActiveParts();
/// The solid colliders on and below the one stop colliding with those on and below the other.
void LetPassThrough(Object& _one, Object& _other);

}  // namespace velmor::physics
