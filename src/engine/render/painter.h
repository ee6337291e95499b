#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Sprite;
class TextLayout;
class Texture;
struct TextureRegion;

/// Triangles in the pixels of a surface, counted from its top left, and the calls that draw them.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture;
        Rect clip;
        size_t firstVertex, firstIndex;  ///< It ends where the next begins; its indices count from its first vertex.
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

struct LineStyle {
    float width = 0.1f;
    Color startColor;
    Color endColor;
    bool roundCaps = false;  ///< Otherwise the line is cut off at its end points.
    bool loop = false;       ///< Joins the last point to the first.
};

/// What a renderer draws with. Later calls cover earlier ones, and consecutive ones are batched. Coordinates are
/// those of the current transform, y up. Whatever is drawn must stay alive until the camera has finished.
class Painter {
public:
    /// Starts the list afresh. `viewport` is in the list's pixels.
    Painter(DrawList& list, const Affine& worldToPixels, const Rect& viewport);

    /// Back to world coordinates, no tint and no clip, which is how each renderer gets the painter.
    void Reset();

    /// From the coordinates of the calls that follow to the world.
    void SetTransform(const Affine& localToWorld) { m_toPixels = m_worldToPixels * localToWorld; }
    /// Multiplies the colour of all that follows.
    void SetTint(Color tint) { m_tint = tint; }

    /// Confines drawing to the upright box around a rectangle, within the clips pushed before.
    void PushClip(const Rect& rect);
    void PopClip();

    void FillRect(const Rect& rect, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// Stretches only the middle of a sprite. Its border is drawn `borderScale` times its own size.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color color = {});
    void DrawTexture(const Texture& texture, const Rect& rect, Color color = {});
    /// `placement` moves the points but leaves the width alone.
    void DrawLine(std::span<const Vec2> points, const LineStyle& style, const Affine& placement = {});
    void DrawText(const TextLayout& layout, Vec2 topLeft, Color color);

private:
    class Stroke;

    Pixel Tinted(Color color) const;
    Vec2 ToPixels(Vec2 point) const { return m_toPixels.Point(point); }
    Rect ToPixels(const Rect& rect) const { return m_toPixels.Bounds(rect); }
    /// Pixels to a unit along each axis.
    Vec2 Density() const { return {glm::length(m_toPixels.x), glm::length(m_toPixels.y)}; }
    bool IsClipped(const Rect& pixels) const;
    bool IsUpright() const { return m_toPixels.x.y == 0 && m_toPixels.y.x == 0; }

    void Use(const Texture& texture);
    void UseWhite();
    int NextVertex() const;
    void AddFace(int a, int b, int c, int d);
    void AddQuad(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Pixel color, Vec2 pixelShift = Vec2(0));
    void AddRegion(const TextureRegion& region, const Rect& rect, Pixel color, Vec2 pixelShift = Vec2(0));

    DrawList& m_list;
    Affine m_worldToPixels;
    Affine m_toPixels;
    Color m_tint;
    std::vector<Rect> m_clips;
    bool m_clipChanged = true;
    const Texture* m_whitePage = nullptr;  ///< The atlas page used last.
    std::vector<Vec2> m_path;
};

}  // namespace engine
