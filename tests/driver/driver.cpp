/*
 * Works the running application through simulated fingers, keys and wheel, advancing its clock one
 * frame at a time. Calls that name a target go through RunUntil, which runs frames until FindAll
 * has a match and input is unlocked; Aim also asks that a press there would reach the object. Each
 * finger event is passed to Pointers and followed by a frame, so the game handles a press, its
 * moves and the release one after the other. Taps, drags, strokes and slider moves are built from
 * those events.
 */
#include "driver/driver.h"

#include <algorithm>
#include <ranges>

#include "engine/input/event_system.h"
#include "engine/input/pointers.h"
#include "engine/input/text_input.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "platform/links.h"
#include "platform/toast.h"
#include "platform/web/html_document.h"
#include "platform/web/web_view.h"

namespace {

constexpr int kPatienceFrames = 20 * 60;

bool Matches(const Object& object, std::string_view target) {
    // The size check keeps a lone quote from counting as both ends. An object without text matches
    // no quoted target, not even an empty one.
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"'))
        return Driver::TextOf(object) == target.substr(1, target.size() - 2);
    if (target == object.Name()) return true;
    // The added slashes make the match begin at a whole name: "UI/PushButtonRetry" does not match
    // the path "Left_UI/PushButtonRetry".
    return target.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(target));
}

/// The pixel at which a press reaches the object's own control, or one inside it.
std::optional<Vec2> ReachablePixel(const Ref<Object>& object) {
    const auto pixel = Driver::PixelOf(*object);
    if (!pixel || !Rect{{0, 0}, Display::Size()}.Contains(*pixel)) return {};
    const Ref<Object> receiver = Pointers::Receiver(Pointers::Pick(*pixel));
    // Passes if the press and the object share a receiver, or if the receiver lies inside the
    // object. If something else in front takes the press, the result is empty and Aim goes on
    // waiting.
    if (receiver && (receiver == Pointers::Receiver(object) || receiver->IsWithin(*object))) return pixel;
    return {};
}

template <class Control>
Ref<Control> ControlOf(const Ref<Object>& object) {
    // Looks inside the object first and then above it, so the target may be a container of the
    // control or a part of it.
    const Ref<Control> own = object->GetInChildren<Control>();
    const Ref<Control> control = own ? own : object->GetInParents<Control>();
    if (!control) throw DriveError(object->Path() + " is not that kind of control");
    return control;
}

}  // namespace

Driver::Driver(const DisplayOptions& display) : m_application(display, m_clock) {
    // The opener keeps a pointer to this driver, which must therefore stay in place as long as the
    // game may open links.
    platform::Links::SetOpener([this](const std::string& url) {
        m_links.push_back(url);
        return true;
    });
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Rounded up, so that the wait is not shorter than the frame: 1/60 s becomes 16667
        // microseconds.
        Http::WaitUntilIdle(std::chrono::ceil<std::chrono::microseconds>(kFrameDuration));
        m_clock.Advance(kFrameDuration);
        m_application.Frame();
    }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatienceFrames)
            throw DriveError(
                fmt::format("gave up waiting for {}{}", what, EventSystem::Current() ? "" : " (input is locked)"));
        Frames();
    }
}

Ref<Object> Driver::Wait(std::string_view target) {
    RunUntil([&] { return EventSystem::Current() && !FindAll(target).empty(); }, target);
    // No frame runs between the last test and this search, so the list still has an entry.
    return FindAll(target).front();
}

Vec2 Driver::Aim(std::string_view target) {
    std::optional<Vec2> pixel;
    // Stores the pixel as a side effect. The search stops at the first object within reach, so the
    // pixel belongs to that one, and RunUntil either returns with it set or throws.
    const auto reachable = [&](const Ref<Object>& object) { return (pixel = ReachablePixel(object)).has_value(); };
    RunUntil([&] { return EventSystem::Current() && std::ranges::any_of(FindAll(target), reachable); },
             fmt::format("{} to be within reach", target));
    return *pixel;
}

void Driver::Tap(std::string_view target) { TapAt(Aim(target)); }

void Driver::TapAt(Vec2 pixel) {
    Down(0, pixel);
    Up(0);
}

void Driver::Down(int finger, Vec2 pixel) {
    Pointers::Press(finger, pixel);
    Frames();
}

void Driver::Move(int finger, Vec2 pixel) {
    Pointers::Move(finger, pixel);
    Frames();
}

void Driver::Up(int finger) {
    Pointers::Release(finger);
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
    Down(0, from);
    // From x 0 to 80 in 8 steps the finger moves to 10, 20 and so on, and the last move lands on
    // the end itself.
    for (int step = 1; step <= steps; ++step) Move(0, glm::mix(from, to, static_cast<float>(step) / steps));
    Up(0);
}

void Driver::Stroke(const std::vector<Vec2>& points) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || points.empty()) throw DriveError("a stroke needs a main camera and a point");
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    // Converted before the press, so a camera that moves during the stroke does not shift the
    // later points.
    for (const Vec2 point : points) pixels.push_back(camera->WorldToScreen(point));

    Down(0, pixels.front());
    for (const Vec2 pixel : pixels | std::views::drop(1)) Move(0, pixel);
    Up(0);
}

void Driver::Type(const std::string& text) {
    if (!TextInput::Focused()) throw DriveError("no field has the keyboard");
    TextInput::Type(text);
    // Gives the typed text a frame of its own before the field loses the keyboard.
    Frames();
    TextInput::Blur();
    Frames();
}

void Driver::Retype(const std::string& text) {
    TextInput::PressKey(EditKey::SelectAll);
    Type(text);
}

void Driver::Fill(std::string_view field, const std::string& text) {
    Tap(field);
    Retype(text);
}

void Driver::Choose(std::string_view dropdown, std::string_view option) {
    const Ref<Object> owner = ControlOf<ui::Dropdown>(Wait(dropdown))->object();
    Tap(dropdown);
    const Ref<Object> list = owner->FindChild("Dropdown List");
    // The same text may also show elsewhere, for instance as the caption of the drop-down, so only
    // labels inside the opened list count.
    for (const Ref<Object>& label : FindAll(Showing(option))) {
        if (!list || !label->IsWithin(*list)) continue;
        ScrollTo(label);
        return TapAt(*PixelOf(*label));
    }
    throw DriveError(fmt::format("{} does not offer {}", dropdown, option));
}

void Driver::Slide(std::string_view target, float value) {
    // Called for its waiting alone; the drag starts at the handle, not at this pixel.
    Aim(target);
    const auto slider = ControlOf<ui::Slider>(Wait(target));
    const Rect track = slider->handle->Parent()->ScreenRect();
    const Vec2 from = slider->handle->ScreenRect().Center();
    const int axis = slider->vertical ? 1 : 0;
    Vec2 to = from, detour = from;
    // On a track from 100 to 300, the value 5 of a slider from 0 to 20 lies a quarter along, at
    // 150.
    to[axis] = glm::mix(track.min[axis], track.max[axis], (value - slider->Min()) / (slider->Max() - slider->Min()));
    // A way shorter than this would not count as a drag.
    detour[axis] += std::copysign(2 * slider->DragThreshold(), to[axis] - from[axis]);
    Down(0, from);
    // With a threshold of 10 and 4 to go, the finger first moves 20 the same way, which starts the
    // drag, and then comes back to 4.
    if (glm::distance(from, to) < slider->DragThreshold()) Move(0, detour);
    Move(0, to);
    Up(0);
}

void Driver::ScrollTo(std::string_view target) { ScrollTo(Wait(target)); }

void Driver::ScrollTo(Ref<Object> object) {
    Frames();
    const auto view = object->GetInParents<ui::ScrollView>();
    if (!view) return;
    const Ref<ui::Area> viewport = view->content->Parent();
    // Measured in the viewport's own units, as the wheel step is: 120 above the middle with a step
    // of 40 turns the wheel by 3. Below the middle the turn is negative.
    const float above = viewport->FromScreen(*PixelOf(*object)).y - viewport->LocalRect().Center().y;
    Pointers::Wheel(viewport->ScreenRect().Center(), {0, above / view->wheelStep});
    // NAN equals nothing, so at least one frame runs. The loop ends once a frame has left the
    // position unchanged.
    for (float before = NAN; before != view->Position(); Frames()) before = view->Position();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!WriteFileAtomically(std::filesystem::absolute(file), Graphics::Screenshot().EncodePng()))
        throw DriveError("cannot write " + file.string());
}

std::vector<Ref<Object>> Driver::FindAll(std::string_view target) {
    std::vector<Ref<Object>> found;
    const auto collect = [&](Object& object) {
        if (Matches(object, target)) found.emplace_back(&object);
    };
    for (const Ref<Object>& root : Object::Roots()) root->ForEachInTree(collect, Search::ActiveOnly);
    return found;
}

// The first component that applies decides. A renderer or text that is not live is passed over,
// and a web page that is still loading counts as empty text rather than none.
std::optional<std::string> Driver::TextOf(const Object& object) {
    if (const auto renderer = object.Get<TextRenderer>(); renderer && renderer->IsLive()) return renderer->text;
    if (const auto text = object.Get<ui::Text>(); text && text->IsLive()) return text->text;
    if (const auto field = object.Get<ui::TextField>()) return field->Value();
    if (const auto dropdown = object.Get<ui::Dropdown>()) return dropdown->Caption();
    if (const auto toast = object.Get<platform::Toast>()) return toast->Message();
    if (const auto view = object.Get<platform::WebView>(); view && view->Visibility() && view->Page())
        return view->Page()->IsComplete() ? view->Page()->Document()->Text() : "";
    return {};
}

std::optional<Vec2> Driver::PixelOf(const Object& object) {
    if (const auto area = object.Get<ui::Area>(); area && object.GetInParents<ui::Canvas>())
        return area->ScreenRect().Center();
    std::optional<Vec2> pixel;
    const auto lookThrough = [&](const Camera& camera) {
        // The first camera that fits wins, and the main one is asked first. Cameras that draw into
        // a target are left out, since their pixels are not those of the screen. The result may
        // still lie off the screen, which ReachablePixel checks.
        if (!pixel && camera.IsLive() && !camera.target && object.IsOn(camera.mask))
            pixel = camera.WorldToScreen(object.Position());
    };
    if (const Ref<Camera> main = Camera::Main()) lookThrough(*main);
    Camera::ForEach(lookThrough);
    return pixel;
}
