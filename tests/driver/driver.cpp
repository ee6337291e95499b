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
#include "platform/links.h"
#include "platform/toast.h"

namespace {

constexpr int kPatienceFrames = 20 * 60;

bool Matches(const Object& object, std::string_view target) {
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"'))
        return Driver::TextOf(object) == target.substr(1, target.size() - 2);
    if (target == object.Name()) return true;
    return target.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(target));
}

/// The pixel at which a press reaches the object's own control, or one inside it.
std::optional<Vec2> ReachablePixel(const Ref<Object>& object) {
    const auto pixel = Driver::PixelOf(*object);
    if (!pixel || !Rect{{0, 0}, Display::Size()}.Contains(*pixel)) return {};
    const Ref<Object> receiver = Pointers::Receiver(Pointers::Pick(*pixel));
    if (receiver && (receiver == Pointers::Receiver(object) || receiver->IsWithin(*object))) return pixel;
    return {};
}

}  // namespace

Driver::Driver(const DisplayOptions& display) : m_application(display, m_clock) {
    platform::Links::SetOpener([this](const std::string& url) {
        m_links.push_back(url);
        return true;
    });
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Http::WaitUntilIdle(std::chrono::ceil<std::chrono::microseconds>(kFrameDuration));
        m_clock.Advance(kFrameDuration);
        m_application.Frame();
    }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatienceFrames)
            throw DriveError(
                fmt::format("gave up waiting for {}{}", what, EventSystem::Current() ? "" : " (input is locked)"));
        Frames();
    }
}

Ref<Object> Driver::Wait(std::string_view target) {
    RunUntil([&] { return EventSystem::Current() && !FindAll(target).empty(); }, target);
    return FindAll(target).front();
}

Vec2 Driver::Aim(std::string_view target) {
    std::optional<Vec2> pixel;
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
    for (int step = 1; step <= steps; ++step) Move(0, glm::mix(from, to, static_cast<float>(step) / steps));
    Up(0);
}

void Driver::Stroke(const std::vector<Vec2>& points) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || points.empty()) throw DriveError("a stroke needs a main camera and a point");
    std::vector<Vec2> pixels;
    for (const Vec2 point : points) pixels.push_back(camera->WorldToScreen(point));

    Down(0, pixels.front());
    for (const Vec2 pixel : pixels | std::views::drop(1)) Move(0, pixel);
    Up(0);
}

void Driver::Type(const std::string& text) {
    if (!TextInput::Focused()) throw DriveError("no field has the keyboard");
    TextInput::Type(text);
    Frames();
    TextInput::Blur();
    Frames();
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

std::optional<std::string> Driver::TextOf(const Object& object) {
    if (const auto renderer = object.Get<TextRenderer>(); renderer && renderer->IsLive()) return renderer->text;
    if (const auto toast = object.Get<platform::Toast>()) return toast->Message();
    return {};
}

std::optional<Vec2> Driver::PixelOf(const Object& object) {
    std::optional<Vec2> pixel;
    const auto lookThrough = [&](const Camera& camera) {
        if (!pixel && camera.IsLive() && !camera.target && object.IsOn(camera.mask))
            pixel = camera.WorldToScreen(object.Position());
    };
    if (const Ref<Camera> main = Camera::Main()) lookThrough(*main);
    Camera::ForEach(lookThrough);
    return pixel;
}
