#pragma once

#include "engine/render/text_layout.h"
#include "platform/screen_overlay.h"

namespace platform {

/// A short notice near the bottom of the screen, over everything. It takes no input and goes by itself.
class Toast final : public ScreenOverlay {
public:
    /// Replaces the one that is showing.
    static void Show(const std::string& message);

    explicit Toast(std::string message);
    const std::string& Message() const { return m_message; }
    void OnUpdate() override;

private:
    void Paint(Painter& painter) const override;

    static inline Ref<Toast> m_showing;
    std::string m_message;
    TextLayout m_layout;
    float m_age = 0;
    float m_lifetime;
};

}  // namespace platform
