#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

class Bitmap;
class Texture;
struct LineArt;
struct TextureRegion;

/// A picture with a size in units. Its pivot, given from (0, 0) at the bottom left to (1, 1), is its origin.
class Sprite : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// Vector art stretched over `size`, rasterised for whatever density it is drawn at. Null unless the text is
    /// an SVG with a viewBox or a width and height. Shapes, strokes and gradients are drawn; text, filters, masks
    /// and <use> are not.
    static std::shared_ptr<Sprite> FromSvg(std::string svg, Vec2 size, Vec2 pivot = Vec2(0.5f));
    /// Its lines are equally wide on the screen at any scale and zoom. Null unless the art has an area.
    static std::shared_ptr<Sprite> FromLineArt(LineArt art);
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, float pixelsPerUnit = kPixelsPerUnit,
                                              Vec2 pivot = Vec2(0.5f));
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = kPixelsPerUnit,
                                               Vec2 pivot = Vec2(0.5f));

    /// A plain square, one unit across.
    static std::shared_ptr<Sprite> White();

    /// An SVG or PNG, centred, at kPixelsPerUnit; null for anything else.
    static std::shared_ptr<Sprite> Decode(std::string bytes);

    /// The same from the assets folder. Each is read once and then shared.
    /// Null, with a logged error, when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& relativePath);

    ~Sprite() override;

    const Rect& Bounds() const { return m_bounds; }
    Vec2 Size() const { return m_bounds.Size(); }

    /// The edges that Painter::DrawSliced does not stretch, in the sprite's units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border;

private:
    friend class Painter;
    class Svg;
    class Tracings;

    Sprite(Vec2 size, Vec2 pivot);

    /// The picture for drawing the whole sprite this many pixels large; without a texture for the plain one.
    TextureRegion RegionFor(Vec2 pixels, float viewHeight) const;

    Rect m_bounds;
    std::unique_ptr<Svg> m_svg;
    std::unique_ptr<Tracings> m_tracings;
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
