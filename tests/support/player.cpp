/*
 * Plays the game by writing one command per line to brix-drive and reading its output up to the
 * JSON answer. Every step ends in Do, which turns a refused command into a DriveError, while log
 * lines passed on the way are checked by ReadAnswer. The arguments are kept, so that each start
 * runs on the same data.
 */
#include "support/player.h"

#include <gtest/gtest.h>

Player::Player(const std::filesystem::path& data, const LocalServer& server)
    : Player(data, {"--server", server.Url(), "--ca", server.Certificate()}) {}

Player::Player(const std::filesystem::path& data) : Player(data, std::vector<std::string>()) {}

Player::Player(const std::filesystem::path& data, std::vector<std::string> arguments)
    : m_arguments(std::move(arguments)) {
    m_arguments.insert(m_arguments.begin(), {"--data", data});
    if (const char* size = std::getenv("BRIX_SIZE")) m_arguments.insert(m_arguments.end(), {"--size", size});
    Start();
}

Player::~Player() { Quit(); }

void Player::Start() { m_game.emplace("brix-drive", m_arguments, true); }

// Finish only closes the sending side, so the last log lines can still be read and checked
// afterwards. An answer here would be one that no command had asked for.
void Player::Quit() {
    EXPECT_EQ(m_game->Finish(), 0);
    EXPECT_EQ(ReadAnswer(), "");
}

void Player::Restart() {
    Quit();
    Start();
}

// Replacing the Program destroys the old one, which kills it with SIGKILL. Its exit status and
// unread log are not checked.
void Player::KillAndRestart() { Start(); }

std::string Player::ReadAnswer() const {
    std::string answer, complaints;
    // HasOutput blocks until there is more to read, so an empty answer means that the output has
    // ended. The first complaint makes every later line up to the answer count as well, which
    // keeps a report of several lines whole. Excused texts matter only for lines that hold "error"
    // before that point.
    while (answer.empty() && m_game->HasOutput()) {
        const std::string line = m_game->ReadLine();
        const auto holds = [&](const std::string& part) { return line.find(part) != std::string::npos; };
        if (line.starts_with('{'))
            answer = line;
        else if (!complaints.empty() || line.starts_with("==") ||
                 (holds("error") && std::ranges::none_of(m_excused, holds)))
            complaints += line + '\n';
    }
    EXPECT_EQ(complaints, "");
    return answer;
}

Json Player::Do(const std::string& command) {
    m_game->WriteLine(command);
    // An empty answer is no JSON, so a game that has ended takes the same path as a refused
    // command.
    const Json answer = ParseJson(ReadAnswer()).value_or(Json{{"error", "the game has ended"}});
    if (answer.contains("error")) throw DriveError(command + ": " + answer["error"].get<std::string>());
    for (const Json& link : answer.value("links", Json::array())) m_links.push_back(link);
    return answer;
}

std::string Player::Argument(const std::string& target) {
    // A text target loses its outer quotes and is written again as JSON, which escapes quotes
    // inside it: "a"b" becomes "a\"b". Names and paths pass unchanged.
    return target.starts_with('"') ? WriteJson(target.substr(1, target.size() - 2)) : target;
}

void Player::Until(std::string_view what, const std::function<bool()>& condition) {
    constexpr int kStep = 10, kPatience = 20 * 60;
    // The condition is asked before any frame runs and then after every 10, the last time after
    // 1200.
    for (int frames = 0; !condition(); frames += kStep) {
        if (frames == kPatience) throw DriveError(fmt::format("gave up waiting for {}", what));
        Frames(kStep);
    }
}

void Player::TapAll(const std::vector<std::string>& targets) {
    for (const std::string& target : targets) Tap(target);
}

void Player::Fill(const std::string& field, const std::string& text) {
    Tap(field);
    Do("retype " + WriteJson(text));
}

void Player::Acknowledge(const std::string& message) {
    Wait(Showing(message));
    Tap("PushButtonOk");
}

void Player::Look(std::string_view name) {
    const char* folder = std::getenv("BRIX_SHOTS");
    // Without the folder not even the 30 frames are run.
    if (!folder) return;
    Frames(30);
    Do(fmt::format("shot {}/{}.png", folder, name));
}

std::vector<Json> Player::FindAll(const std::string& target) {
    std::vector<Json> found = Objects();
    // A path must end in whole names: "Save/PushSave" is found by "PushSave" but not by "Save" or
    // "Push". The slash put before both sides lets a root object match too.
    std::erase_if(found, [&](const Json& object) {
        if (target.starts_with('"')) return Showing(object.value("text", "")) != target;
        return !('/' + object["path"].get<std::string>()).ends_with('/' + target);
    });
    return found;
}

Json Player::Find(const std::string& target) {
    Wait(target);
    return FindAll(target).at(0);
}

std::vector<Json> Player::Parts() {
    std::vector<Json> parts = Objects();
    // Only direct children have exactly this path; "PartsManager/A/B" is left out.
    std::erase_if(parts, [](const Json& object) {
        return object["path"] != "PartsManager/" + object["name"].get<std::string>();
    });
    return parts;
}

void Player::Arrive(const std::string& target) {
    Wait(target);
    Until("the fade to end", [this] { return !Sees("FadeManager"); });
}

void Player::FirstStart(const std::string& name) {
    TapAll({"PushButtonClose", Showing("OK"), "GotoMainMenu"});
    Fill("m_EditName", name);
    TapAll({"m_Toggle", "PushButtonStart"});
    WaitForMenu();
}

void Player::Continue() {
    Tap("GotoMainMenu");
    WaitForMenu();
}

void Player::Create(int slot) {
    Tap(Slot(slot));
    Arrive("PushButtonPartsList");
}

void Player::Edit(int slot) {
    TapAll({Slot(slot), "PushGotoCraft"});
    // The bar is there, but out of reach, while the craft is being built.
    TapAll({"PushButtonPartsList", "PushCloseList"});
    Wait("PushButtonPartsList");
}

void Player::AddPart(const std::string& folder, const std::string& name) {
    Tap("PushButtonPartsList");
    Wait("PushCloseList");
    // The list may open inside a folder, where the other folders cannot be tapped.
    if (Sees("BackIcon")) Tap("BackIcon");
    TapAll({Showing(folder), Showing(name)});
    Wait("SelectActionRotation");
}

void Player::Save() {
    TrySave();
    Acknowledge("保存しました");
}

void Player::Leave() {
    Tap(Showing("メニュー"));
    WaitForMenu();
}
