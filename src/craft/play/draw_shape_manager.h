#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

namespace velmor::physics {

enum class DrawShapeType : int32_t { Sphere, Rect, Star };

struct DrawShapeData : JsonRecord<DrawShapeData> {
    DrawShapeType type = DrawShapeType::Sphere;

    void Keys(const JsonKeys& key) { key("type", type); }
};

/// Chooses the shape of the balls that lines are drawn with. Only the development tools change it.
class DrawShapeManager {
public:
    static inline Global<DrawShapeData> data;

    static void Init(DrawShapeType _type) { data->type = _type; }
    /// The template of a ball; null when there is none.
    static std::shared_ptr<ObjectTemplate> Create() { return Resources::Load<ObjectTemplate>(PathOf(data->type)); }

    static const char* PathOf(DrawShapeType _type);
};

}  // namespace velmor::physics
