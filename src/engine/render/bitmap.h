#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

/// A colour as images store it; red, green and blue are not multiplied by alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(value > 0 ? glm::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// An image in memory. Like the screen, it counts its pixels from the bottom left.
class Bitmap {
public:
    /// The longest side of an image that is read.
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// None for anything but a sound PNG within kMaxSide.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    /// Empty for an empty bitmap.
    std::string EncodePng() const;

    /// For the engine's rasterisers: takes the pixels of a surface and frees it. Null gives an empty bitmap.
    static Bitmap FromSurface(SDL_Surface* surface);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    Pixel& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pixels[Index(x, y)]; }

    /// The rows without gaps, the top one first.
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }
    int BytesPerRow() const { return m_width * static_cast<int>(sizeof(Pixel)); }

    bool operator==(const Bitmap&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(m_height - 1 - y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
