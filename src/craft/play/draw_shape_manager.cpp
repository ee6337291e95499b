/*
 * Maps the shape of a drawn ball to the path of its template.
 */
#include "craft/play/draw_shape_manager.h"

#include "craft/resource_paths.h"

namespace velmor::physics {

const char* DrawShapeManager::PathOf(DrawShapeType _type) {
    switch (_type) {
        case DrawShapeType::Sphere:
            return craft::define::CraftPrefabPath::SPHERE;
        case DrawShapeType::Rect:
            return "Prefab/02_Craft/Rect";
        case DrawShapeType::Star:
            return "Prefab/02_Craft/Star";
    }
    // Reached only by a value that is none of the three shapes.
    return "";
}

}  // namespace velmor::physics
