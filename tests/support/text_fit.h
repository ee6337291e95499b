#pragma once

#include "engine/prelude.h"

/// Every text shown below `root` lies inside `screen`, which is in pixels, and is set whole and at its own size inside
/// its rectangle. What a list has scrolled away may be off the screen.
void ExpectTextsFit(Ref<Object> root, const Rect& screen);
