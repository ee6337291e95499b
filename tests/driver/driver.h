#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/prelude.h"

/// Something the driver was asked to do could not be done.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs an application on a manual clock and works it as a player would. Whatever fails throws DriveError.
///
/// A target is an object's name, the end of its path ("Left_UI/PushButtonRetry"), or a text it shows, in double
/// quotes: see Showing.
class Driver {
public:
    explicit Driver(const DisplayOptions& display);

    /// Each lasts 1/60 s of game time. While a request is under way a frame also waits up to that long for it, so
    /// no time-out runs early.
    void Frames(int count = 1);
    /// Moves the clock without a frame, as a stall would.
    void Skip(Duration time) { m_clock.Advance(time); }
    /// Runs frames until the condition holds, for at most 20 s of game time.
    void RunUntil(const std::function<bool()>& condition, std::string_view what = "a condition");

    /// Runs frames until the target is active and input is unlocked.
    Ref<Object> Wait(std::string_view target);
    /// Waits until a finger could hit the target, then presses and releases there.
    void Tap(std::string_view target);
    /// Waits until a finger could hit the target; gives the pixel.
    Vec2 Aim(std::string_view target);
    void TapAt(Vec2 pixel);

    /// One finger event, in pixels from the bottom left, and one frame.
    void Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger);
    /// One finger in a straight line, in pixels.
    void Drag(Vec2 from, Vec2 to, int steps = 8);
    /// One finger along world points of the main camera, a point a frame.
    void Stroke(const std::vector<Vec2>& points);
    /// Types into the focused field and ends the editing.
    void Type(const std::string& text);
    /// The same in place of all that the field holds.
    void Retype(const std::string& text);
    /// Taps a text field and replaces all its text.
    void Fill(std::string_view field, const std::string& text);
    /// Opens a drop-down and taps the option with that text.
    void Choose(std::string_view dropdown, std::string_view option);
    /// Drags a slider's handle to the value.
    void Slide(std::string_view slider, float value);
    /// Turns the wheel until the target is as near the middle of its scroll view as it gets.
    void ScrollTo(std::string_view target);
    void ScrollTo(Ref<Object> object);

    void Shot(const std::filesystem::path& file);

    /// The links that the game asked for; none is really opened.
    const std::vector<std::string>& OpenedLinks() const { return m_links; }

    /// The active objects that are the target, in the scene's order.
    static std::vector<Ref<Object>> FindAll(std::string_view target);
    static std::optional<std::string> TextOf(const Object& object);
    /// Where the middle of the object is on the screen; none if no camera draws its layer.
    static std::optional<Vec2> PixelOf(const Object& object);

private:
    ManualClock m_clock;
    std::vector<std::string> m_links;
    Application m_application;
};

/// The target that stands for a visible text.
inline std::string Showing(std::string_view text) { return '"' + std::string(text) + '"'; }
