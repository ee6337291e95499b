#pragma once

#include "craft/play/gimmicks/gimmick.h"
#include "craft/tags.h"
#include "engine/io/json_record.h"

namespace engine {
class BoxCollider;
}

namespace velmor::physics {

struct DouruDouruConnectionParam : JsonRecord<DouruDouruConnectionParam> {
    /// The tags of the lines that can be split, and of their pieces.
    std::string drawRoot = craft::define::Tag::TAG_DRAW_ROOT, duplicatedTag = "quest_item";
    /// Only stored: the links are always rigid.
    float dampingRatio = 0, frequency = 6;
    /// Where a line touches itself, the pieces become one body.
    bool useMerge = false;

    void Keys(const JsonKeys& key);
};

struct DouruDouruData {};

/// Makes a drawn line a soft chain wherever it has touched the box collider on this object. Each line gets a
/// DouruDouruManager here.
class DouruDouruArea final : public Gimmick {
public:
    /// Of the sprite on its object.
    Color color;
    DouruDouruConnectionParam param;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<BoxCollider> box;
};

}  // namespace velmor::physics
