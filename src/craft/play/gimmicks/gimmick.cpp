/*
 * Lets a gimmick start only in play; an object with CraftParts among its parents counts as the
 * editor's.
 */
#include "craft/play/gimmicks/gimmick.h"

#include "craft/parts/craft_parts.h"

namespace velmor::physics {

void Gimmick::OnStart() {
    if (IsInEditor(*object()))
        SetEnabled(false);
    else
        StartInPlay();
}

bool IsInEditor(const Object& _object) { return bool(_object.GetInParents<CraftParts>()); }

}  // namespace velmor::physics
