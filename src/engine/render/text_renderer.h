#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

/// Draws text in the world.
class TextRenderer : public Renderer {
public:
    std::string text;
    /// Its size is the height of a character in the object's units.
    TextStyle style{.size = 1};
    Color color;
    /// The point of the text's box that lies on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 anchor{0.5f};

    /// The text's box in the object's own space.
    Rect LocalBounds() const;
    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    mutable TextLayout m_layout;
    mutable std::string m_laidOutText;
    mutable TextStyle m_laidOutStyle;
};

}  // namespace engine
