#include "engine/render/graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// A renderer in view, with the place it is drawn in: by sorting order, then from far to near; the oldest first among
/// equals.
struct Seen {
    uint64_t key;
    const Renderer* renderer;
};

/// Kept from frame to frame for their capacity.
struct Buffers {
    std::vector<Seen> seen, spare;
    DrawList list;
};

Global<Buffers> g_buffers;

/// One camera's drawing, and its viewport in the same pixels.
struct View {
    const DrawList& list;
    Rect viewport;
};

std::vector<const Camera*> CamerasInOrder() {
    const auto rank = [](const Camera* camera) { return std::pair(!camera->target, camera->order); };
    std::vector<const Camera*> cameras;
    Camera::ForEach([&](const Camera& camera) {
        if (camera.IsLive()) cameras.insert(std::ranges::upper_bound(cameras, rank(&camera), {}, rank), &camera);
    });
    return cameras;
}

/// A number whose order as an unsigned one is the drawing order: by sorting order, then from far to near.
uint64_t DrawingKey(int sortingOrder, float z) {
    // Floats order as unsigned numbers once a positive one has its sign bit set and a negative one all its bits
    // flipped. A world depth is never a negative zero, which would come before the positive one.
    uint32_t nearness = std::bit_cast<uint32_t>(-z);
    nearness = (nearness & 0x8000'0000u) != 0 ? ~nearness : nearness | 0x8000'0000u;
    return static_cast<uint64_t>(static_cast<uint32_t>(sortingOrder) ^ 0x8000'0000u) << 32 | nearness;
}

/// By key, and stable, in time linear in their number: a comparison sort of the thousands of renderers of a large
/// craft, which are much the same from frame to frame, costs more than preparing their drawing and grows faster.
void SortByKey(std::vector<Seen>& items, std::vector<Seen>& spare) {
    constexpr int kDigits = sizeof(uint64_t);
    const auto digitOf = [](const Seen& item, int digit) { return item.key >> (8 * digit) & 0xff; };
    std::array<std::array<size_t, 256>, kDigits> counts{};
    for (const Seen& item : items)
        for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][digitOf(item, digit)];
    spare.resize(items.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<size_t, 256>& places = counts[digit];
        // A digit that all of them share leaves the order as it is.
        if (items.empty() || places[digitOf(items.front(), digit)] == items.size()) continue;
        size_t start = 0;
        for (size_t& place : places) start += std::exchange(place, start);
        for (const Seen& item : items) spare[places[digitOf(item, digit)]++] = item;
        items.swap(spare);
    }
}

const std::vector<Seen>& SeenBy(const Camera& camera) {
    std::vector<Seen>& seen = g_buffers->seen;
    seen.clear();
    const Rect view = camera.WorldBounds();
    Renderer::ForEach([&](const Renderer& renderer) {
        if (!renderer.IsLive()) return;
        const Object& object = *renderer.object();
        if (object.IsOn(camera.mask) && view.Overlaps(renderer.Bounds()))
            seen.push_back(
                {DrawingKey(renderer.sortingOrder, renderer.depth.value_or(object.Position().z)), &renderer});
    });
    SortByKey(seen, g_buffers->spare);
    return seen;
}

/// `screenSurface` is the size of whatever shows the screen; a camera with a target ignores it.
View Paint(const Camera& camera, glm::ivec2 screenSurface) {
    const glm::ivec2 size = camera.target ? camera.target->Size() : Display::Size();
    const Letterbox box(size, camera.target ? size : screenSurface);
    const Affine toSurface{{box.scale, 0}, {0, -box.scale}, box.margin + Vec2(0, size.y) * box.scale};
    const Rect exact = toSurface.Bounds(camera.PixelRect());
    const Rect viewport{glm::round(exact.min), glm::round(exact.max)};

    Painter painter(g_buffers->list, toSurface * camera.WorldToScreenMatrix(), viewport);
    for (const Seen& seen : SeenBy(camera)) {
        painter.Reset();
        painter.SetTint(seen.renderer->tint);
        Guarded("drawing", [&] { seen.renderer->Draw(painter); });
    }
    return {g_buffers->list, viewport};
}

SDL_Rect ToSdl(const Rect& rect) {
    const glm::ivec2 corner = rect.min, size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

void Submit(SDL_Renderer* renderer, const DrawList& list, const Texture* target) {
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        const bool isLast = i + 1 == list.batches.size();
        const size_t vertices = (isLast ? list.vertices.size() : list.batches[i + 1].firstVertex) - batch.firstVertex;
        const size_t indices = (isLast ? list.indices.size() : list.batches[i + 1].firstIndex) - batch.firstIndex;
        const SDL_Rect clip = ToSdl(batch.clip);
        if (indices == 0 || SDL_RectEmpty(&clip) || batch.texture == target) continue;
        const DrawList::Vertex& first = list.vertices[batch.firstVertex];
        constexpr int kStride = sizeof first;
        SDL_Texture* texture = batch.texture->Handle();
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices), &list.indices[batch.firstIndex], static_cast<int>(indices),
                              sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

/// Draws into the camera's target or else into `screen`, where null is the window.
void Draw(const Camera& camera, const Texture* screen, glm::ivec2 screenSurface) {
    SDL_Renderer* renderer = Device::Current()->renderer;
    const Texture* target = camera.target ? camera.target.get() : screen;
    const View view = Paint(camera, screenSurface);
    if (target && !target->Handle()) return;
    SDL_SetRenderTarget(renderer, target ? target->Handle() : nullptr);
    if (camera.clearColor) {
        const Pixel color = ToPixel(*camera.clearColor);
        const SDL_Rect area = ToSdl(view.viewport);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, camera.target ? color.a : 255);
        SDL_RenderFillRect(renderer, &area);
    }
    Submit(renderer, view.list, target);
    SDL_SetRenderTarget(renderer, nullptr);
}

void DrawScreen(const Texture* screen) {
    Atlas::Shared().Trim();
    SDL_Renderer* renderer = Device::Current()->renderer;
    SDL_SetRenderTarget(renderer, screen ? screen->Handle() : nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    glm::ivec2 surface(0);
    SDL_GetRendererOutputSize(renderer, &surface.x, &surface.y);
    for (const Camera* camera : CamerasInOrder()) Draw(*camera, screen, surface);
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace

void Graphics::DrawFrame() {
    DrawScreen(nullptr);
    const Device& device = *Device::Current();
    if (device.isOnScreen) return SDL_RenderPresent(device.renderer);

    // Without a screen, presenting waits for nothing and the driver piles frames up. Reading a pixel finishes this one.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device.renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Bitmap Graphics::Screenshot() {
    const auto screen = Texture::CreateTarget(Display::Size());
    DrawScreen(screen.get());
    return screen->Read();
}

FrameStats Graphics::PrepareFrame() {
    Atlas::Shared().Trim();
    FrameStats stats;
    for (const Camera* camera : CamerasInOrder()) {
        const DrawList& list = Paint(*camera, Display::Size()).list;
        stats.drawCalls += static_cast<int>(list.batches.size());
        stats.vertices += static_cast<int>(list.vertices.size());
    }
    return stats;
}

void Graphics::DrawIntoTarget(const Camera& camera) {
    if (!camera.target) return Log::Error("The camera {} has no target to draw into", camera.object()->Name());
    Atlas::Shared().Trim();
    Draw(camera, nullptr, {});
}

}  // namespace engine
