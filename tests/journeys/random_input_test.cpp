/*
 * Feeds the game random touches, wheel turns and typing, and fails if it throws or stops taking
 * input. Fifteen stored crafts give the run something to open. Event makes one input from the
 * state of the fingers, then LetTimePass lets frames go by and now and then insists that the game
 * becomes usable again. The choices come from one seeded generator, so an extra draw anywhere
 * changes everything after it.
 */
#include <map>
#include <random>

#include "app/dialogs/busy_indicators.h"
#include "app/state/game_data.h"
#include "craft/craft_state_manager.h"
#include "engine/input/event_system.h"
#include "engine/input/pointers.h"
#include "engine/input/text_input.h"
#include "engine/render/graphics.h"
#include "shell/title/title_manager.h"
#include "support/menu_test.h"

namespace {

using velmor::physics::craft::CraftStateManager;

// A variable that is set but does not begin with a number makes std::stoi throw; it does not fall
// back.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

/// Two fingers, a wheel and a keyboard, used without a plan. For a long run set BRIX_RANDOM_EVENTS and
/// BRIX_RANDOM_SEED.
class RandomInputTest : public MenuTest {
protected:
    void StartGame() {
        Restart();
        UseRealServer();
        // With an issued hand-off code the title would go no further.
        GameData::SetTransferId({});
        Scenes::Load(TitleManager::kScene);
        // The new game knows of no touches, so both fingers must be up.
        m_fingers = {};
    }

    // The chances are tried in turn, and a later one counts only if those before it failed. A
    // finger that is up can only be pressed, one that is down only moved or released, so the game
    // gets its touches in a sensible order.
    void Event() {
        const int id = Chance(25) ? 1 : 0;
        std::optional<Vec2>& finger = m_fingers[id];
        if (TextInput::Focused() && Chance(40)) {
            UseKeyboard();
        } else if (Chance(2)) {
            Pointers::Wheel(Anywhere(), {0, Between(-3, 3)});
        } else if (Chance(0.3f)) {
            // m_fingers keeps its places, so the game may still get moves and a release for a
            // touch that it has dropped.
            Pointers::CancelAll();
        } else if (!finger) {
            Pointers::Press(id, *(finger = Chance(70) ? SomeControl() : Anywhere()));
        } else if (Chance(m_isDragging ? 75 : 25)) {
            // Once a move has been made, the next is likelier, 75 in 100 against 25. With one
            // finger a drag thus goes on for three more moves on average, enough to carry parts
            // about.
            m_isDragging = true;
            Pointers::Move(id, *finger += Vec2(Between(-90, 90), Between(-90, 90)));
        } else {
            m_isDragging = false;
            Pointers::Release(id);
            finger.reset();
        }
    }

    /// Mostly a frame or a few, sometimes none; and now and then until the game takes input again, which it must.
    void LetTimePass() {
        // In 15 of 100 cases no frame passes here, so several inputs can fall into the same frame.
        if (Chance(85)) Frames(Chance(90) ? 1 : 12);
        if (Chance(2)) Graphics::PrepareFrame();
        // Quitting counts as well, because the test then starts the game again. If neither
        // happens, RunUntil throws and the test fails.
        if (Chance(30)) driver->RunUntil([] { return Scenes::IsQuitting() || TakesInput(); }, "the game to take input");
    }

    bool Chance(float percent) { return Between(0, 100) < percent; }

    std::mt19937 random{static_cast<unsigned>(FromEnvironment("BRIX_RANDOM_SEED", 1))};

private:
    static bool TakesInput() {
        const auto dialog = Object::FindComponent<DialogBase>();
        const bool isBusy = dialog.As<UIConnecting>() || dialog.As<UILoading>() || dialog.As<UIDownloading>();
        return EventSystem::Current() && !isBusy && !Controls().empty();
    }

    /// The controls and parts that a finger can reach in their middle.
    static std::vector<std::pair<Ref<Object>, Vec2>> Controls() {
        // A control is listed if a touch at its middle would go to that very object, which leaves
        // out those that are covered. An object with two components that handle touches is listed
        // twice and so is picked twice as often.
        std::vector<std::pair<Ref<Object>, Vec2>> controls;
        for (const Ref<Object>& root : Object::Roots()) {
            for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
                if (!dynamic_cast<PointerHandler*>(component.get())) continue;
                const auto pixel = Driver::PixelOf(*component->object());
                if (pixel && Pointers::Receiver(Pointers::Pick(*pixel)) == component->object())
                    controls.emplace_back(component->object(), *pixel);
            }
        }
        return controls;
    }

    /// Seldom one that leaves the editor or a play, so that the run gets somewhere.
    Vec2 SomeControl() {
        const auto controls = Controls();
        if (controls.empty()) return Anywhere();
        const auto& [object, pixel] = controls[random() % controls.size()];
        const bool leaves = object->Path().ends_with("Left_UI/PushButtonSave") || object->Name() == "PushExit" ||
                            object->Name() == "PushButtonCraftMode";
        // A button that leaves is pressed in one of four cases; in the others the touch lands at
        // random.
        return leaves && Chance(75) ? Anywhere() : pixel;
    }

    void UseKeyboard() {
        // Among them are a line break, a character that takes four bytes in UTF-8, a byte that is
        // not valid UTF-8, and a long name.
        constexpr const char* kTexts[] = {
            "線", "abc", " ", "\n", "😀", "\xff", "ながいながいながいながいながいながいなまえ"};
        const char* text = kTexts[random() % std::size(kTexts)];
        // This comes to 50 in 100 for typing, 10 for composing (20 of the remaining 50) and 40 for
        // a key. Keys are drawn up to EditKey::Paste, so one added after it would not be tried.
        if (Chance(50))
            TextInput::Type(text);
        else if (Chance(20))
            TextInput::Compose(text, static_cast<int>(random() % 4));
        else
            TextInput::PressKey(static_cast<EditKey>(random() % (static_cast<int>(EditKey::Paste) + 1)), Chance(30));
    }

    float Between(float from, float to) { return std::uniform_real_distribution(from, to)(random); }
    Vec2 Anywhere() { return {Between(0, 1280), Between(0, 720)}; }

    // Empty while the finger is up, otherwise where it last touched.
    std::array<std::optional<Vec2>, 2> m_fingers;
    bool m_isDragging = false;
};

TEST_F(RandomInputTest, NothingCrashesAndInputNeverStaysLocked) {
    const std::vector scenery{PartOf("hook", "1", {-3, 3}).Fixed().Members({PartOf::CordEnd("a", "b", true)}),
                              PartOf::CordEnd("b", "a", false, {3, 0}), PartOf("bar", "1", {3, 0}).Hinged(),
                              PartOf::Group("group", {-3, -1}, {PartOf("m", "1"), PartOf("n", "2", {1, 0})}),
                              PartOf("text", "241", {0, 3}).Set("parts_text", "文字")};
    // Progress repeats every three slots and the kind of craft every two, so six slots cover each
    // pairing: slot 5 has progress 2 and clears itself, slot 6 has progress 0 and does not.
    for (int slot = 1; slot <= 15; ++slot)
        Store(slot, static_cast<Progress>(slot % 3), slot % 2 ? SelfClearingCraft(scenery) : CraftOf(scenery));
    StartGame();

    std::map<std::string, int> eventsByPlace;
    for (int event = FromEnvironment("BRIX_RANDOM_EVENTS", 2500); event > 0; --event) {
        // Besides the restart after quitting there is one in about 3,300 events, at whatever
        // moment the game is in.
        if (Scenes::IsQuitting() || Chance(0.03f)) StartGame();
        Event();
        ASSERT_NO_THROW(LetTimePass()) << event << " events before the end, in " << Scenes::Current();
        ++eventsByPlace[fmt::format("{} mode {}", Scenes::Current(), static_cast<int>(CraftStateManager::PlayMode()))];
    }
    for (const auto& [place, events] : eventsByPlace) RecordProperty(place, events);
    // Guards against a run that passes because it was stuck in one place, such as the title.
    EXPECT_GE(eventsByPlace.size(), 5u) << "the run did not get far";
}

}  // namespace
