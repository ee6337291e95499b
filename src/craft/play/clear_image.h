#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphic.h"

namespace velmor::physics::craft {

/// The clear banner. The end of its animation leads on to whatever the scene does after a clear.
class ClearImage final : public Component {
public:
    /// The animator's boolean that shows it.
    static constexpr char kIsView[] = "isVIew";

    Ref<ui::Image> m_Image;
    /// For a clear with at most one line, and with more.
    std::array<std::shared_ptr<Sprite>, 2> m_SpriteList;

    static void SetActive(bool _isActive);
    /// Stays true after the animation has ended.
    static bool IsActive() { return m_Instance && m_Instance->m_Animator->GetBool(kIsView); }

    void ClearedProcess();

    void OnCreate() override;

private:
    static inline Ref<ClearImage> m_Instance;
    Ref<Animator> m_Animator;
};

}  // namespace velmor::physics::craft
