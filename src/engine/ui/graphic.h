#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/ui/area.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Something a canvas draws in an area while it is enabled. Those of one object are drawn in the order of adding.
class Graphic : public Element {
public:
    Color color;

    /// `rect` is the area's, and the painter is in the object's space.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
};

/// A sprite or, without one, a plain rectangle. A sprite with a border keeps that at its own size.
class Image : public Graphic {
public:
    explicit Image(std::shared_ptr<Sprite> sprite = {}, Color color = {}, float outset = 0)
        : sprite(std::move(sprite)), outset(outset) {
        this->color = color;
    }

    std::shared_ptr<Sprite> sprite;
    /// How far it reaches beyond the area on every side.
    float outset;
    /// As large as fits without distortion, centred.
    bool keepsShape = false;

    void Draw(Painter& painter, const Rect& rect) const override;
};

class Text : public Graphic {
public:
    /// What becomes of a line that is wider than the area.
    enum class Fit {
        Wrap,
        Shrink,  ///< The type gets somewhat smaller; what still does not fit gives way to an ellipsis.
        Overflow,
        Scale,  ///< Lines as they are, in type as much smaller as the whole text needs to fit the area.
    };

    std::string text;
    /// Its wrap width comes from the area.
    TextStyle style;
    Fit fit = Fit::Wrap;
    /// 1 at the top of the area, 0 at its bottom.
    float verticalAlign = 0.5f;

    /// The text as it is set in the area's present width.
    const TextLayout& Layout() const;
    Vec2 PreferredSize() const { return Layout().Size(); }
    /// Where the layout's origin is in the object's space.
    Vec2 TopLeft() const;

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    struct Request {
        std::string text;
        TextStyle style;
        Fit fit;
        Vec2 room;
    };

    mutable Request m_laidOut{.room = Vec2(-1)};
    mutable TextLayout m_layout;
};

}  // namespace engine::ui
