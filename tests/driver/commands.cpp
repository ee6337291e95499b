/*
 * Turns one line of text into a call on the Driver and the outcome into one line of JSON.
 * RunCommand splits the line into a name and the rest, answers "tree" itself and looks other names
 * up in kCommands. The handlers there read the rest through Arguments, which throws DriveError
 * when the text has the wrong form. RunCommand catches that error, like those of the Driver, and
 * makes it the answer.
 */
#include "driver/commands.h"

#include <map>
#include <ranges>
#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

namespace {

/// The text after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& text) : m_text(text) {}

    const std::string& Text() const {
        if (m_text.empty()) throw DriveError("an argument is missing");
        return m_text;
    }

    std::string Quoted() const {
        const auto value = ParseJson(m_text);
        if (!value || !value->is_string()) throw DriveError("not a JSON string: " + m_text);
        return value->get<std::string>();
    }

    // A quoted target is decoded as JSON first, so escapes are resolved, and then gets bare quotes
    // again for the driver's matching: "a\"b" looks for the text a"b.
    std::string Target() const { return Text().starts_with('"') ? Showing(Quoted()) : m_text; }

    /// Empty unless the text holds nothing but numbers.
    std::vector<float> Numbers() const {
        std::istringstream stream(m_text);
        std::vector<float> numbers;
        // Reading the last number must hit the end of the text, or another read follows and fails,
        // which gives an empty result. RunCommand therefore trims trailing blanks. The limit of
        // 1e7 also keeps the casts to int in the handlers within range.
        while (!stream.eof())
            if (!(stream >> numbers.emplace_back()) || std::abs(numbers.back()) > 1e7f) return {};
        return numbers;
    }

    std::vector<float> Numbers(size_t count) const {
        auto numbers = Numbers();
        if (numbers.size() != count) throw DriveError(fmt::format("expected {} number(s)", count));
        return numbers;
    }

private:
    std::string m_text;
};

Json Describe(const Object& object) {
    Json entry{{"name", object.Name()},    {"path", object.Path()},    {"tag", object.Tag()},
               {"x", object.Position().x}, {"y", object.Position().y}, {"angle", object.WorldRotation().angle}};
    // An object without a pixel gets null for px and py, while "text" is left out when there is
    // none.
    const auto pixel = Driver::PixelOf(object);
    entry["px"] = pixel ? Json(pixel->x) : Json();
    entry["py"] = pixel ? Json(pixel->y) : Json();
    if (const auto text = Driver::TextOf(object)) entry["text"] = *text;
    return entry;
}

void AddTree(Json& answer) {
    answer["scene"] = Scenes::Current();
    Json& objects = answer["objects"] = Json::array();
    for (const Ref<Object>& root : Object::Roots())
        root->ForEachInTree([&](const Object& object) { objects.push_back(Describe(object)); }, Search::ActiveOnly);
}

void Tap(Driver& driver, const Arguments& arguments) {
    // Just two numbers are a pixel; anything else, even a single number, is taken as a target.
    if (const auto numbers = arguments.Numbers(); numbers.size() == 2) return driver.TapAt({numbers[0], numbers[1]});
    driver.Tap(arguments.Target());
}

void Stroke(Driver& driver, const Arguments& arguments) {
    const auto numbers = arguments.Numbers();
    if (numbers.empty() || numbers.size() % 2 != 0) throw DriveError("expected pairs of numbers");
    std::vector<Vec2> points;
    // "0 0 1 2" gives the world points (0, 0) and (1, 2).
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    driver.Stroke(points);
}

// Down and Move share this reading of finger, x and y: "down 0 120 80" calls Down(0, {120, 80}).
template <void (Driver::*event)(int, Vec2)>
void Finger(Driver& driver, const Arguments& arguments) {
    const auto numbers = arguments.Numbers(3);
    (driver.*event)(static_cast<int>(numbers[0]), {numbers[1], numbers[2]});
}

const std::map<std::string, void (*)(Driver&, const Arguments&)> kCommands{
    {"wait", [](Driver& driver, const Arguments& given) { driver.Wait(given.Target()); }},
    {"tap", Tap},
    {"down", Finger<&Driver::Down>},
    {"move", Finger<&Driver::Move>},
    {"up", [](Driver& driver, const Arguments& given) { driver.Up(static_cast<int>(given.Numbers(1)[0])); }},
    {"stroke", Stroke},
    {"type", [](Driver& driver, const Arguments& given) { driver.Type(given.Quoted()); }},
    {"retype", [](Driver& driver, const Arguments& given) { driver.Retype(given.Quoted()); }},
    {"frames", [](Driver& driver, const Arguments& given) { driver.Frames(static_cast<int>(given.Numbers(1)[0])); }},
    {"shot", [](Driver& driver, const Arguments& given) { driver.Shot(given.Text()); }},
    // A full disk cannot be had otherwise: from now on every write fails with this error number, or none with 0.
    {"refuse-writes", [](Driver&, const Arguments& given) { RefuseWritesForTesting(int(given.Numbers(1)[0])); }},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    std::istringstream stream(line);
    std::string name, rest;
    std::getline(stream >> name >> std::ws, rest);
    // If only blanks are left, the search gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);

    Json answer{{"ok", true}};
    const size_t earlierLinks = driver.OpenedLinks().size();
    try {
        if (name == "tree")
            AddTree(answer);
        else if (const auto command = kCommands.find(name); command != kCommands.end())
            command->second(driver, Arguments(rest));
        else
            throw DriveError("unknown command: " + name);
    } catch (const DriveError& error) {
        // Replaces the whole answer, so "ok" and a half-built tree go with it.
        answer = Json{{"error", error.what()}};
    }
    // Comes after the catch, so a failed command still reports its links. Without new ones the key
    // is missing.
    for (const std::string& link : driver.OpenedLinks() | std::views::drop(earlierLinks))
        answer["links"].push_back(link);
    return WriteJson(answer);
}
