#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/prelude.h"

struct CraftSlotData;

namespace velmor::physics::craft::define {

/// The main menu's pages.
enum class MENU_PAGE { CRAFT, RANKING, HELP, OPTION, INFO };

}  // namespace velmor::physics::craft::define

/// What one scene hands to the next.
struct SceneVurizozData {
    /// The page that the main menu opens on.
    static inline Global<velmor::physics::craft::define::MENU_PAGE> NextMenuPage;
    /// The chosen save slot, counted from 1; 0 for none.
    static inline Global<int32_t> SelectSaveSlotID;
    static inline Global<std::string> UserName;
    /// The chosen slot's record, shared with its button and updated in place.
    static inline Global<std::shared_ptr<CraftSlotData>> SlotData;
    /// The chosen slot already holds a craft.
    static inline Global<bool> IsSlotDataOverwrite;
};
