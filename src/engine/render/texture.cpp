/*
 * Keeps an image in memory and makes its SDL texture on the first call of Handle, and again after
 * the device it was made on has closed. A plain texture is then filled from its bitmap, while a
 * target starts blank and loses its drawing with the device. Read gives back the bitmap, or for a
 * target copies the pixels from the renderer.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/device.h"

namespace engine {

// The size is declared before the bitmap and so is read before the bitmap is moved from.
Texture::Texture(Bitmap bitmap) : m_size(bitmap.Width(), bitmap.Height()), m_bitmap(std::move(bitmap)) {}

Texture::Texture(glm::ivec2 size, bool isTarget) : m_size(size), m_isTarget(isTarget) {}

Texture::~Texture() {
    // Once the device is gone its textures are too, and destroying the handle would free it twice.
    if (m_handle && !m_device.expired()) SDL_DestroyTexture(m_handle);
}

std::shared_ptr<Texture> Texture::CreateTarget(glm::ivec2 size) {
    // A side of 0 or less becomes 1, so 0 x 5 makes a texture of 1 x 5.
    return std::shared_ptr<Texture>(new Texture(glm::max(size, 1), true));
}

Bitmap Texture::Read() const {
    if (!m_isTarget) return m_bitmap;
    Bitmap bitmap(m_size.x, m_size.y);
    SDL_Renderer* renderer = Device::Current()->renderer;
    // Reading switches the renderer's target, so the one in use is put back afterwards, also on
    // failure.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (!Handle() || SDL_SetRenderTarget(renderer, Handle()) != 0 ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.BytesPerRow()) != 0)
        Log::Error("Cannot read a render target: {}", SDL_GetError());
    SDL_SetRenderTarget(renderer, previous);
    return bitmap;
}

SDL_Texture* Texture::Handle() const {
    if (!m_device.expired()) return m_handle;
    // Set before Write, which calls Handle again and must get the new texture instead of making
    // another. It also means that a failed creation is not tried again until this device closes.
    m_device = Device::Current();
    m_handle = SDL_CreateTexture(Device::Current()->renderer, SDL_PIXELFORMAT_ARGB8888,
                                 m_isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, m_size.x, m_size.y);
    if (!m_handle) {
        Log::Error("Cannot make a texture of {} x {}: {}", m_size.x, m_size.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_handle, SDL_BLENDMODE_BLEND);
    if (m_isTarget)
        Write({0, 0}, Bitmap(m_size.x, m_size.y));
    else if (!m_bitmap.IsEmpty())
        Write({0, 0}, m_bitmap);
    return m_handle;
}

void Texture::Write(glm::ivec2 corner, const Bitmap& pixels) const {
    // Textures have the one byte order that every renderer takes without keeping a second copy.
    const SDL_Rect area{corner.x, corner.y, pixels.Width(), pixels.Height()};
    Bitmap converted(area.w, area.h);
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, pixels.Data(), pixels.BytesPerRow(),
                      SDL_PIXELFORMAT_ARGB8888, converted.Data(), converted.BytesPerRow());
    SDL_UpdateTexture(Handle(), &area, converted.Data(), converted.BytesPerRow());
}

}  // namespace engine
