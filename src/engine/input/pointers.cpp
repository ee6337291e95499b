/*
 * Turns queued pointer reports into gestures and sends them to the handlers of the object that was
 * hit. The public calls store actions in a queue, and Deliver runs them in order, cancelling lost
 * gestures before each one and updating hover at the end. A press finds its receiver through the
 * pickers and opens a gesture under the pointer's id; moves and the release then go to that
 * gesture's handlers, wherever the pointer is. The gesture leaves the map before its release is
 * sent, which keeps releases to one per press.
 */
#include "engine/input/pointers.h"

#include <algorithm>
#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/input/text_input.h"

namespace engine {
namespace {

using Handlers = std::vector<Ref<Component>>;

struct Gesture {
    PointerEvent event;
    // Compared with the object under the pointer at release to decide on a click.
    Ref<Object> receiver;
    /// Those that got the press and are owed the release.
    Handlers handlers;
    // Stays true once set, so the threshold and the question of who takes the drag come up once
    // per gesture.
    bool dragging = false;
};

struct State {
    std::vector<Action> queue;
    // By pointer id; a press that finds no receiver leaves no entry.
    std::map<int, Gesture> gestures;
    std::vector<Ref<Component>> pickers;
    std::optional<Vec2> mouse;
    // Those last told that the mouse is inside, and so owed the call that it left.
    Handlers hovered;
};
Global<State> g_state;

PointerHandler& AsHandler(const Ref<Component>& component) { return dynamic_cast<PointerHandler&>(*component); }

bool IsLost(const Ref<Component>& handler) { return !handler || !handler->IsLive() || handler->IsDoomed(); }

Handlers HandlersOf(const Ref<Object>& object) {
    if (!object) return {};
    Handlers handlers = object->GetAll<Component>();
    std::erase_if(handlers, [](const Ref<Component>& component) {
        return !dynamic_cast<PointerHandler*>(component.get()) || IsLost(component);
    });
    return handlers;
}

// None while input is locked, so presses, clicks, wheel and hover then find no target.
Ref<Object> ReceiverAt(Vec2 pixel) {
    return EventSystem::Current() ? Pointers::Receiver(Pointers::Pick(pixel)) : nullptr;
}

// The argument's type comes from the callback alone, which lets callers pass a braced list.
// Handlers that are gone are skipped, but hidden or doomed ones are still called, as a cancelled
// release has to reach them.
template <class Argument>
void Send(const Handlers& handlers, void (PointerHandler::*callback)(Argument),
          std::type_identity_t<Argument> argument) {
    for (const Ref<Component>& handler : handlers)
        if (handler) Guarded("a pointer handler", [&] { (AsHandler(handler).*callback)(argument); });
}

void Begin(Gesture& gesture, const Ref<Object>& receiver) {
    gesture.receiver = receiver;
    gesture.handlers = HandlersOf(receiver);
    const PointerEvent& event = gesture.event;
    // Reports the place of the press even when a handler takes over in mid-drag: pressed at (100,
    // 100) and taken over at (100, 110), it sees a press at (100, 100) and then a drag with delta
    // (0, 10).
    Send(gesture.handlers, &PointerHandler::OnPointerDown, {event.id, event.pressPosition, {}, event.pressPosition});
}

// Takes the event by value, so the gesture's own event stays intact for a handler that takes over
// the drag.
void SendCancel(const Handlers& handlers, PointerEvent event) {
    event.cancelled = true;
    event.delta = {};
    Send(handlers, &PointerHandler::OnPointerUp, event);
}

void Cancel(int id) {
    if (const auto ended = g_state->gestures.extract(id)) SendCancel(ended.mapped().handlers, ended.mapped().event);
}

// The handler with the lowest threshold decides: at the default of 5, a move from (100, 100) to
// (103, 104) is exactly 5 and starts the drag. The handlers are used without a null check, which
// relies on Deliver calling CancelLost before each action.
bool HasLeftPress(const Gesture& gesture) {
    const float distance = glm::distance(gesture.event.position, gesture.event.pressPosition);
    return std::ranges::any_of(gesture.handlers,
                               [&](const auto& handler) { return distance >= AsHandler(handler).DragThreshold(); });
}

void HandOverToDragTaker(Gesture& gesture) {
    const auto takesDrag = [&](const Ref<Component>& handler) { return AsHandler(handler).TakesDrag(gesture.event); };
    Ref<Object> taker = gesture.receiver;
    while (taker && std::ranges::none_of(HandlersOf(taker), takesDrag)) taker = taker->Parent();
    // Nothing changes if no one wants the drag or the present receiver does; the drag then stays
    // where the press went.
    if (!taker || taker == gesture.receiver) return;
    SendCancel(gesture.handlers, gesture.event);
    Begin(gesture, taker);
}

void DeliverPress(int id, Vec2 position) {
    // A second press under the same id first closes the old gesture, so its handlers still get
    // their release.
    Cancel(id);
    if (!EventSystem::Current()) return;
    // A press on the focused object itself keeps the keyboard; one on empty space takes it away.
    // The receiver is looked up again afterwards, since OnBlur may have changed the scene.
    if (const Ref<Component> focused = TextInput::Focused(); focused && focused->object() != ReceiverAt(position))
        TextInput::Blur();
    if (const Ref<Object> receiver = ReceiverAt(position))
        Begin(g_state->gestures[id] = {{id, position, {}, position}}, receiver);
}

void DeliverMove(int id, Vec2 position) {
    const auto found = g_state->gestures.find(id);
    // A move to the same place is ignored, as happens when a finger lifts without having moved.
    if (found == g_state->gestures.end() || found->second.event.position == position) return;
    Gesture& gesture = found->second;
    gesture.event.delta = position - gesture.event.position;
    gesture.event.position = position;

    if (!gesture.dragging) {
        if (!HasLeftPress(gesture)) return;
        gesture.dragging = true;
        // Moves below the threshold were not sent, so the first drag covers the whole way: steps
        // of 3 and 3 pixels give one delta of 6.
        gesture.event.delta = position - gesture.event.pressPosition;
        HandOverToDragTaker(gesture);
    }
    Send(gesture.handlers, &PointerHandler::OnDrag, gesture.event);
}

void DeliverRelease(int id) {
    const auto ended = g_state->gestures.extract(id);
    if (!ended) return;
    Gesture& gesture = ended.mapped();
    gesture.event.delta = {};
    // Must be settled before OnPointerUp, which may move or hide what lies under the pointer.
    const bool clicks = ReceiverAt(gesture.event.position) == gesture.receiver;
    Send(gesture.handlers, &PointerHandler::OnPointerUp, gesture.event);
    if (clicks) Send(gesture.handlers, &PointerHandler::OnClick, gesture.event);
}

void DeliverWheel(Vec2 position, Vec2 notches) {
    // The wheel climbs from the receiver through its parents until a handler returns true.
    for (Ref<Object> object = ReceiverAt(position); object; object = object->Parent())
        for (const Ref<Component>& handler : HandlersOf(object))
            if (AsHandler(handler).OnWheel(notches)) return;
}

void UpdateHover() {
    State& state = *g_state;
    // Worked out anew on each delivery, so an object that moves under a resting mouse is noticed
    // too.
    const Handlers hovered = state.mouse ? HandlersOf(ReceiverAt(*state.mouse)) : Handlers();
    if (hovered == state.hovered) return;
    // The new list is stored before the callbacks run, and leaving is reported before entering.
    Send(std::exchange(state.hovered, hovered), &PointerHandler::OnHover, false);
    Send(hovered, &PointerHandler::OnHover, true);
}

}  // namespace

void Pointers::Press(int id, Vec2 position) {
    g_state->queue.push_back([=] { DeliverPress(id, position); });
}

void Pointers::Move(int id, Vec2 position) {
    g_state->queue.push_back([=] { DeliverMove(id, position); });
}

void Pointers::Release(int id) {
    g_state->queue.push_back([=] { DeliverRelease(id); });
}

// Not queued: the latest position replaces earlier ones, and UpdateHover reads it after the queue
// has run.
void Pointers::Hover(std::optional<Vec2> position) { g_state->mouse = position; }

void Pointers::Wheel(Vec2 position, Vec2 notches) {
    g_state->queue.push_back([=] { DeliverWheel(position, notches); });
}

void Pointers::CancelAll() {
    // Queued so that it stays in order with presses reported before it. The loop starts from the
    // first entry each time, because Cancel removes entries.
    g_state->queue.push_back([] {
        while (!g_state->gestures.empty()) Cancel(g_state->gestures.begin()->first);
    });
}

size_t Pointers::HeldCount() { return g_state->gestures.size(); }

bool Pointers::IsAnyDown() { return !g_state->gestures.empty(); }

void Pointers::AddPicker(Ref<Component> picker) {
    std::erase(g_state->pickers, nullptr);
    g_state->pickers.push_back(picker);
}

Ref<Object> Pointers::Pick(Vec2 pixel) {
    std::vector<const PointerPicker*> pickers;
    for (const Ref<Component>& picker : g_state->pickers)
        if (picker && picker->IsLive()) pickers.push_back(&dynamic_cast<PointerPicker&>(*picker));
    // Stable, so pickers of equal order are asked in the order they were added.
    std::ranges::stable_sort(pickers, std::greater(), &PointerPicker::PickOrder);

    for (const PointerPicker* picker : pickers)
        if (const Ref<Object> hit = picker->Pick(pixel)) return hit;
    return {};
}

Ref<Object> Pointers::Receiver(Ref<Object> hit) {
    while (hit && HandlersOf(hit).empty()) hit = hit->Parent();
    return hit;
}

void Pointers::Deliver() {
    CancelLost();
    // The queue is swapped out first, so whatever a handler reports meanwhile waits for the next
    // delivery.
    for (const Action& deliver : std::exchange(g_state->queue, {})) {
        Guarded("input", deliver);
        // The first of two releases in one frame may have opened a dialog; the second must not click behind it.
        CancelLost();
    }
    UpdateHover();
}

void Pointers::CancelLost() {
    auto& gestures = g_state->gestures;
    const auto isLost = [](const auto& entry) {
        return !EventSystem::Current() || std::ranges::any_of(entry.second.handlers, IsLost);
    };
    // Searches from the start after each cancel, since Cancel removes the entry and its handlers
    // may change others.
    for (auto lost = std::ranges::find_if(gestures, isLost); lost != gestures.end();
         lost = std::ranges::find_if(gestures, isLost))
        Cancel(lost->first);
}

}  // namespace engine
