#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Painter;
}

namespace platform {

/// HTML laid out for a view of one size. No script runs. Points count from the top left, y downwards.
class HtmlDocument {
public:
    /// Give the bytes at an absolute address, or nothing. They are asked only during construction.
    struct Sources {
        std::function<std::string(const std::string& url)> styleSheet, picture;
    };

    HtmlDocument(const std::string& html, const std::string& url, engine::Vec2 viewSize, Sources sources);
    ~HtmlDocument();

    float Height() const;
    std::string Text() const;
    /// The absolute address of the link at a point.
    std::optional<std::string> LinkAt(engine::Vec2 point) const;
    /// Draws the part that begins `scroll` below the top with its top left at the painter's origin.
    void Draw(engine::Painter& painter, engine::Vec2 viewSize, float scroll) const;

private:
    class Container;
    std::unique_ptr<Container> m_container;
};

}  // namespace platform
