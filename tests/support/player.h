#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/io/json.h"
#include "support/local_server.h"
#include "support/program.h"

/// Someone playing the whole game through brix-drive, on a device of their own. They know only what the screen shows.
///
/// Targets are those of Driver. A step that cannot be taken throws DriveError; an error in the game's log, or a bad
/// exit status, fails the test. With BRIX_SHOTS set to a folder Look saves screenshots there, at the size BRIX_SIZE.
class Player {
public:
    Player(const std::filesystem::path& data, const LocalServer& server);
    /// On the server that the game starts of its own.
    explicit Player(const std::filesystem::path& data);
    ~Player();

    /// Quits and starts the game again.
    void Restart();
    /// The same after a power cut.
    void KillAndRestart();
    const Program& Game() const { return *m_game; }
    /// From now on the log may hold errors that contain this text.
    void Excuse(std::string part) { m_excused.push_back(std::move(part)); }

    /// One line of brix-drive's language; gives the answer.
    Json Do(const std::string& command);
    void Wait(const std::string& target) { Do("wait " + Argument(target)); }
    /// Runs frames until the condition holds, for at most 20 s of game time.
    void Until(std::string_view what, const std::function<bool()>& condition);
    void Tap(const std::string& target) { Do("tap " + Argument(target)); }
    void TapAll(const std::vector<std::string>& targets);
    /// Taps a text field and replaces all its text.
    void Fill(const std::string& field, const std::string& text);
    void Choose(const std::string& dropdown, const std::string& option) { TapAll({dropdown, Showing(option)}); }
    void Frames(int count) { Do(fmt::format("frames {}", count)); }
    /// Waits for a message, and closes it.
    void Acknowledge(const std::string& message);
    void Look(std::string_view name);

    /// What `tree` tells of the active objects that are the target.
    std::vector<Json> FindAll(const std::string& target);
    /// Waits for the target; the first that is it.
    Json Find(const std::string& target);
    bool Sees(const std::string& target) { return !FindAll(target).empty(); }
    std::string TextOf(const std::string& target) { return Find(target).at("text"); }
    /// The craft's top-level parts.
    std::vector<Json> Parts();
    /// The links that the game has opened, oldest first.
    const std::vector<std::string>& Links() const { return m_links; }

    /// From a new device's first dialog to the menu.
    void FirstStart(const std::string& name = "ためし");
    /// From the title to the menu.
    void Continue();
    void WaitForMenu() { Arrive("Page0"); }
    /// The target that stands for a slot's button.
    static std::string Slot(int number) { return Showing(fmt::format("{:03}", number)); }
    /// From the menu to the editor, by an empty slot and by a used one.
    void Create(int slot);
    void Edit(int slot);
    /// Places a part in the middle of the field, where it stays selected.
    void AddPart(const std::string& folder, const std::string& name);
    /// Asks for a save, and for one that must succeed.
    void TrySave() { TapAll({"PushButtonGoal", "Save/PushButtonSave", "PushSave"}); }
    void Save();
    /// From the editor, with nothing unsaved, to the menu.
    void Leave();

private:
    Player(const std::filesystem::path& data, std::vector<std::string> arguments);
    static std::string Argument(const std::string& target);
    std::vector<Json> Objects() { return Do("tree").at("objects"); }
    /// Waits for the target in a new scene, and for that to have faded in.
    void Arrive(const std::string& target);
    void Start();
    void Quit();
    /// Passes over the log. Empty once the game has ended.
    std::string ReadAnswer() const;

    std::vector<std::string> m_arguments;
    std::optional<Program> m_game;
    std::vector<std::string> m_links, m_excused;
};
