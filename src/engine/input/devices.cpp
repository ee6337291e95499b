/*
 * Drains SDL's event queue and turns window, finger, mouse and key events into calls on Pointers,
 * TextInput, Keys and Scenes. PollDevices hands each event to Dispatch, which picks the function
 * for its type. The shared state maps SDL's finger ids to small pointer ids and remembers where
 * the mouse last moved, which wheel events use. Presses, moves, text and keys are only queued by
 * their receivers, and take effect when those deliver.
 */
#include "engine/input/devices.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/core/scenes.h"
#include "engine/input/keys.h"
#include "engine/input/pointers.h"
#include "engine/input/text_input.h"
#include "engine/render/display.h"

namespace engine {
namespace {

constexpr int kMouse = 0;

struct State {
    /// The touch that holds each pointer id.
    std::vector<std::optional<SDL_FingerID>> fingers;
    Vec2 mouse{0};
};
Global<State> g_state;

void OnFinger(const SDL_TouchFingerEvent& touch) {
    // A touch pad reports fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto& fingers = g_state->fingers;
    auto place = std::ranges::find(fingers, std::optional(touch.fingerId));
    if (place == fingers.end()) {
        // A finger whose press was not seen gets no id, so its moves and its release are dropped.
        if (touch.type != SDL_FINGERDOWN) return;
        // Takes the lowest free slot, so ids stay small: with fingers 0 and 1 down, lifting 0
        // leaves that id for the next finger while the other keeps 1.
        place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place == fingers.end()) place = fingers.emplace(place);
        *place = touch.fingerId;
    }

    const int id = static_cast<int>(place - fingers.begin());
    // SDL gives touch positions as fractions of the window, hence the scaling by its size.
    const Vec2 position = Display::FromWindow(Vec2(touch.x, touch.y) * Vec2(Display::WindowSize()));
    if (touch.type == SDL_FINGERDOWN) return Pointers::Press(id, position);
    // A lift moves the pointer first, because Release carries no position and is judged at the
    // last one known.
    Pointers::Move(id, position);
    if (touch.type == SDL_FINGERUP) {
        Pointers::Release(id);
        place->reset();
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    // SDL also synthesises mouse events from touches; OnFinger handles those fingers, so taking
    // both would report them twice.
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    g_state->mouse = Display::FromWindow(Vec2(motion.x, motion.y));
    Pointers::Hover(g_state->mouse);
    if (motion.state & SDL_BUTTON_LMASK) Pointers::Move(kMouse, g_state->mouse);
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    if (button.state == SDL_PRESSED)
        Pointers::Press(kMouse, Display::FromWindow(Vec2(button.x, button.y)));
    else
        Pointers::Release(kMouse);
}

void OnKeyDown(const SDL_Keysym& pressed) {
    static constexpr struct {
        SDL_Keycode code;
        EditKey key;
        bool needsControl = false;
    } kKeys[] = {
        {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},   {SDLK_UP, EditKey::Up},
        {SDLK_DOWN, EditKey::Down},           {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_RETURN, EditKey::Enter},
        {SDLK_KP_ENTER, EditKey::Enter},      {SDLK_ESCAPE, EditKey::Escape}, {SDLK_a, EditKey::SelectAll, true},
        {SDLK_c, EditKey::Copy, true},        {SDLK_x, EditKey::Cut, true},   {SDLK_v, EditKey::Paste, true},
    };
    // The letters count only with Control held; plain typing arrives as SDL_TEXTINPUT instead.
    for (const auto& [code, key, needsControl] : kKeys)
        if (code == pressed.sym && (!needsControl || pressed.mod & KMOD_CTRL))
            TextInput::PressKey(key, pressed.mod & KMOD_SHIFT);
    // Enter and Escape go to both receivers; Keys::Deliver decides later whether the screen gets
    // them.
    if (pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER) Keys::Press(Key::Enter);
    if (pressed.sym == SDLK_ESCAPE) Keys::Press(Key::Escape);
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Scenes::Quit();
        case SDL_WINDOWEVENT:
            // Without focus the matching releases may not be reported, so held presses are ended
            // here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pointers::CancelAll();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Pointers::Hover({});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event.tfinger);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button);
        case SDL_MOUSEWHEEL:
            return Pointers::Wheel(g_state->mouse, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
            return OnKeyDown(event.key.keysym);
        case SDL_TEXTINPUT:
            return TextInput::Type(event.text.text);
        case SDL_TEXTEDITING:
            return TextInput::Compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT:
            // SDL allocates this text and leaves freeing it to the receiver, which must wait until
            // Compose has its own string.
            TextInput::Compose(event.editExt.text, event.editExt.start);
            return SDL_free(event.editExt.text);
        default:
            return;
    }
}

}  // namespace

void PollDevices() {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

}  // namespace engine
