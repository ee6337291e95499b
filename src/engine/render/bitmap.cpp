/*
 * Converts between PNG bytes, SDL surfaces and bitmaps of tightly packed RGBA pixels. Decoding
 * checks the header, lets SDL_image read the picture and hands the surface to FromSurface; any
 * failure on the way ends as an empty bitmap, which DecodePng turns into none.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Whether the bytes begin like a PNG whose size is worth allocating.
bool HasAcceptableHeader(std::string_view bytes) {
    // The length is given because the literal contains zero bytes, where it would otherwise end.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    uint32_t sides[2];
    if (!bytes.starts_with(kStart) || bytes.size() < kStart.size() + sizeof sides) return false;
    std::memcpy(sides, bytes.data() + kStart.size(), sizeof sides);
    // PNG stores width and height in big-endian order. Checking them first keeps a tiny file from
    // claiming a huge allocation.
    return std::ranges::all_of(sides, [](uint32_t side) { return SDL_SwapBE32(side) <= Bitmap::kMaxSide; });
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    if (!HasAcceptableHeader(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Bitmap bitmap = FromSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"));
    if (bitmap.IsEmpty()) return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), m_width, m_height, 32,
                                                                BytesPerRow(), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // The stream lives on the stack and has no close function, so SDL_FALSE keeps SDL_image from
    // closing it.
    return IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) == 0 ? png : std::string();
}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    const SurfacePtr source(surface, SDL_FreeSurface);
    const SurfacePtr rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    // The surface's rows may be padded; this copies them into rows without gaps.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Data(), bitmap.BytesPerRow());
    return bitmap;
}

}  // namespace engine
