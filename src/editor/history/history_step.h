#pragma once

#include "editor/history/history_manager.h"

enum class HISTORY_ACTION { PREV, NEXT };

/// Takes an entry back, or does it again, on the parts, the goal, the walls and the music. It is over at once unless
/// models or music have to be loaded. Parts are found by name; one that is missing is skipped.
Task ApplyHistory(std::shared_ptr<const CraftHistory> _entry, HISTORY_ACTION _action);
