/*
 * Collects Enter and Escape presses and publishes them for one frame. Press sets a bit in the
 * queued set, so repeats merge. Deliver replaces the pressed set, which WasPressed reads.
 */
#include "engine/input/keys.h"

#include <bitset>

#include "engine/core/global.h"
#include "engine/input/event_system.h"
#include "engine/input/text_input.h"

namespace engine {
namespace {

using KeySet = std::bitset<2>;

struct State {
    KeySet queued, pressed;
};
Global<State> g_state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

bool Keys::WasPressed(Key key) { return g_state->pressed.test(Bit(key)); }

void Keys::Press(Key key) { g_state->queued.set(Bit(key)); }

void Keys::Deliver() {
    const Ref<Component> typing = TextInput::Focused();
    const bool forTheScreen = EventSystem::Current() && !(typing && typing->IsLive());
    // The queue is emptied either way, so keys withheld from the screen do not turn up later.
    g_state->pressed = forTheScreen ? g_state->queued : KeySet();
    g_state->queued.reset();
}

}  // namespace engine
