#pragma once

#include <array>

#include "engine/io/json_fwd.h"
#include "engine/prelude.h"

namespace velmor::physics {

namespace craft {

/// Which of the field's four walls the craft has; the document's "floor_condition". The walls are this object's
/// children "BlockTop", "BlockBottom", "BlockLeft" and "BlockRight".
class FloorManager final : public Component {
public:
    /// All true when the scene has no manager.
    static bool IsUseTop() { return IsUse(kTop); }
    static bool IsUseBottom() { return IsUse(kBottom); }
    static bool IsUseLeft() { return IsUse(kLeft); }
    static bool IsUseRight() { return IsUse(kRight); }
    static void SetFlag(bool _top, bool _bottom, bool _left, bool _right);
    static void SetViewFloor();
    /// Whether the walls that are shown stop anything; in the editor they do not.
    static void SetEnableFloor(bool _isEnabled);

    static Json ToJSON();
    /// Null, and a missing key, change nothing. Throws JsonError for a value that is not a boolean.
    static void ParseFromJSON(const Json& _json);

    void OnCreate() override;
    void OnStart() override { SetViewFloor(); }

private:
    enum Side { kTop, kBottom, kLeft, kRight };
    struct Wall {
        const char *name, *key;
        bool isUse;
        Ref<Object> object;
    };

    static bool IsUse(Side _side) { return !m_Instance || m_Instance->m_Walls[_side].isUse; }

    static inline Ref<FloorManager> m_Instance;
    std::array<Wall, 4> m_Walls{{{"BlockTop", "is_floor_top", false},
                                 {"BlockBottom", "is_floor_bottom", true},
                                 {"BlockLeft", "is_floor_left", true},
                                 {"BlockRight", "is_floor_right", true}}};
};

}  // namespace craft

/// A snapshot of the wall flags.
struct WallSetting final : Component {
    bool useTop = false, useBottom = false, useRight = false, useLeft = false;

    void Init();
};

}  // namespace velmor::physics
