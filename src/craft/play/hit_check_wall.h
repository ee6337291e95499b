#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace velmor::physics::craft {

/// Sits on the trigger of a goal wall or a goal range. While that is part of the goal, it keeps the list of the targets
/// inside and asks for a clear check whenever the list may have changed.
class HitCheckWall final : public Component, public ContactHandler {
public:
    Color m_BasiColor;
    Color m_ClearColor{0.521f, 0.09f, 0.294f, 1};
    /// Shown while this wall is the goal.
    Ref<Object> m_Marking;

    /// For a goal wall, and for a goal range. Both empty the hit list.
    void SelectClear(bool _isOn);
    void SelectClearInRange(bool _isOn);
    bool IsClearCheck() const { return m_IsClearCheck; }

    /// Target parts, or the roots of drawn lines.
    const std::vector<Ref<Object>>& HitList() const { return m_HitList; }
    void ClearHitList() { m_HitList.clear(); }
    /// The drawn balls that have touched it since this list was last emptied.
    const std::vector<Ref<SpriteRenderer>>& EnterSphereList() const { return m_EnterSphereList; }
    void ClearSphereList() { m_EnterSphereList.clear(); }

    void OnCreate() override;
    void OnOverlapEnter(Collider& other) override { OnOverlapStay(other); }
    void OnOverlapStay(Collider& other) override;
    void OnOverlapExit(Collider& other) override;

private:
    bool IsWatching() const;

    Ref<SpriteRenderer> m_SpriteRenderer;
    bool m_IsClearCheck = false;
    std::vector<Ref<Object>> m_HitList;
    std::vector<Ref<SpriteRenderer>> m_EnterSphereList;
};

}  // namespace velmor::physics::craft
