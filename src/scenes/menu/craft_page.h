#pragma once

#include "scenes/theme/box.h"

class MenuPageCraft;

/// Makes the box the host of the craft page.
Ref<MenuPageCraft> BuildCraftPage(theme::Box host);
