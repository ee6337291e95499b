/*
 * Passes queued text, compositions and editing keys to the one focused handler. Focus and Blur
 * change that handler and switch SDL's text input with it. Deliver replays the queue, looking up
 * the focused handler for each entry.
 */
#include "engine/input/text_input.h"

#include <vector>

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/render/display.h"

namespace engine {
namespace {

Ref<Component> g_focused;
Global<std::vector<std::function<void(TextHandler&)>>> g_queue;

}  // namespace

void TextInput::Focus(Ref<Component> handler) {
    if (handler == g_focused) return;
    // The old handler hears OnBlur before the new one is set; focusing the same handler again does
    // not reach this.
    Blur();
    g_focused = handler;
    SDL_StartTextInput();
}

void TextInput::Blur() {
    // Cleared before OnBlur is called, so the handler already finds itself without focus and a
    // nested Blur does not call it again.
    const Ref<Component> handler = std::exchange(g_focused, nullptr);
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (handler) Guarded("a text handler", [&] { dynamic_cast<TextHandler&>(*handler).OnBlur(); });
}

Ref<Component> TextInput::Focused() { return g_focused; }

void TextInput::SetCaretArea(const Rect& area) {
    // Screen pixels count up from the bottom and window coordinates down from the top, so the top
    // left corner pairs min.x with max.y.
    const glm::ivec2 topLeft = Display::ToWindow({area.min.x, area.max.y});
    const glm::ivec2 size = glm::ivec2(Display::ToWindow({area.max.x, area.min.y})) - topLeft;
    SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
}

void TextInput::Type(std::string utf8) {
    g_queue->push_back([utf8 = std::move(utf8)](TextHandler& handler) { handler.OnText(utf8); });
}

void TextInput::Compose(std::string utf8, int caret) {
    g_queue->push_back([utf8 = std::move(utf8), caret](TextHandler& handler) { handler.OnComposition(utf8, caret); });
}

void TextInput::PressKey(EditKey key, bool shift) {
    g_queue->push_back([=](TextHandler& handler) { handler.OnKey(key, shift); });
}

void TextInput::Deliver() {
    if (!g_focused || !g_focused->IsLive()) Blur();
    for (const auto& deliver : std::exchange(*g_queue, {}))
        if (g_focused && EventSystem::Current())
            Guarded("a text handler", [&] { deliver(dynamic_cast<TextHandler&>(*g_focused)); });
}

std::string Clipboard::Text() {
    // SDL hands over ownership of this string, so it is released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::Warning("The clipboard refused the text: {}", SDL_GetError());
}

}  // namespace engine
