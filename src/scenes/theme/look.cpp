/*
 * Supplies the theme's shared pictures. The rounded shapes are written as SVG text and given
 * borders, so that they stretch without bending their corners, while the halo is computed pixel by
 * pixel. Both kinds are kept in one map, so callers that ask for the same shape and radius share
 * one sprite; icons are loaded by name and bypass that map.
 */
#include "scenes/theme/look.h"

#include <map>

#include "engine/render/bitmap.h"

namespace theme {
namespace {

Global<std::map<std::string, std::shared_ptr<Sprite>>> g_sprites;

// The key must name everything that `make` depends on, as a later call with the same key gets the
// first sprite. A null result does not count as cached: the next call runs `make` again.
template <class Make>
std::shared_ptr<Sprite> Cached(const std::string& key, Make make) {
    std::shared_ptr<Sprite>& sprite = (*g_sprites)[key];
    if (!sprite) sprite = make();
    return sprite;
}

/// Rounded squares with a stretchable middle. `reach` is the room around them.
class SlicedArt {
public:
    SlicedArt(float radius, float reach) : m_radius(radius), m_reach(reach) {}

    // A negative inset moves the rectangle outwards. The corner radius changes by the same amount,
    // so the corners keep their centres.
    void Add(float inset, std::string_view paint) {
        m_shapes += fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}" {3}/>)", m_reach + inset,
                                Side() - 2 * (m_reach + inset), m_radius - inset, paint);
    }

    std::shared_ptr<Sprite> Finish() const {
        const auto sprite =
            Sprite::FromSvg(fmt::format(R"(<svg viewBox="0 0 {0} {0}" fill="none">{1}</svg>)", Side(), m_shapes),
                            Vec2(Side() / Sprite::kPixelsPerUnit));
        const float border = (m_reach + m_radius) / Sprite::kPixelsPerUnit;
        sprite->border = {border, border, border, border};
        return sprite;
    }

private:
    // The borders take all but 4 units in the middle, the part that stretches. Radius 12 and reach
    // 14 give borders of 26 and a side of 56.
    float Side() const { return 2 * (m_reach + m_radius) + 4; }

    float m_radius, m_reach;
    std::string m_shapes;
};

}  // namespace

std::shared_ptr<Sprite> IconSprite(std::string_view name) { return Sprite::Load(fmt::format("icons/{}.svg", name)); }

std::shared_ptr<Sprite> FillSprite(float radius) {
    return Cached(fmt::format("fill {}", radius), [&] {
        SlicedArt art(radius, 0);
        art.Add(0, R"(fill="#fff")");
        return art.Finish();
    });
}

std::shared_ptr<Sprite> EdgeSprite(float radius) {
    return Cached(fmt::format("edge {}", radius), [&] {
        SlicedArt art(radius, 0);
        // The inset is half the stroke's width, so the outer rim lies on the sprite's edge and is
        // not cut off.
        art.Add(0.9f, R"(stroke="#fff" stroke-width="1.8")");
        return art.Finish();
    });
}

std::shared_ptr<Sprite> GlowSprite(float radius) {
    return Cached(fmt::format("glow {}", radius), [&] {
        // The rasteriser has no blur: faint strokes of growing width add up to one.
        constexpr int kLayers = 18;
        SlicedArt art(radius, kGlowReach);
        for (int layer = 1; layer <= kLayers; ++layer) {
            const float share = static_cast<float>(layer) / kLayers;
            // The spread grows slowly at first, which crowds the strokes near the outline. At
            // radius 12 the last layer reaches 14 outwards and 9.6 inwards: width 23.6, inset
            // -2.2.
            const float spread = share * (0.25f + 0.75f * share);
            const float outward = spread * kGlowReach, inward = spread * std::min(radius, kGlowReach) * 0.8f;
            art.Add((inward - outward) / 2,
                    fmt::format(R"(stroke="#fff" stroke-opacity=".04" stroke-width="{}")", inward + outward));
        }
        return art.Finish();
    });
}

std::shared_ptr<Sprite> HaloSprite() {
    return Cached("halo", [] {
        constexpr int kSide = 96;
        Bitmap light(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Maps the pixels to -1 to 1 on both axes. The corners lie about 1.41 from the
                // middle, so the light is clamped at 0 there.
                const float distance = glm::length(Vec2(x, y) * 2.0f / (kSide - 1.0f) - 1.0f);
                light.At(x, y) = ToPixel(kWhite.WithAlpha(ease::InOut(std::max(1 - distance, 0.0f))));
            }
        }
        return Sprite::FromBitmap(std::move(light));
    });
}

}  // namespace theme
