#pragma once

#include "site.h"

namespace content {

/// Adds the shared art, every part type's model and icon, and the parts catalogue.
void AddParts(Site& site, const Path& sources);

}  // namespace content
