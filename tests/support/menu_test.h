#pragma once

#include "online/slots/save_slot_check.h"
#include "support/crafts.h"
#include "support/online_test.h"

/// A test of a registered player, "abc", who has come through the start-up: content, tags and plug-ins are ready. It
/// starts without a scene, so that crafts can be stored before the menu is opened.
class MenuTest : public OnlineTest {
protected:
    using Document = std::shared_ptr<velmor::physics::craft::PartsStorageManager>;
    enum class Progress { Saved, Cleared, Public };

    explicit MenuTest(glm::ivec2 screen = {1280, 720});

    /// A ball that clears the craft by falling to the floor, beside those parts.
    static Document SelfClearingCraft(std::vector<PartOf> others = {});
    /// Puts a craft titled "題", tagged 2 and with plain thumbnails into a slot on the server. Gives its id.
    int64_t Store(int32_t slot, Progress progress, Document craft = SelfClearingCraft());
    /// What the server holds in a slot.
    Document Stored(int32_t slot);

    /// Loads the main menu and waits for it.
    void OpenMenu();
    /// Runs frames until the menu shows its slots with their thumbnails, and takes input.
    void WaitForMenu();
    /// Runs frames until the editor shows its craft and takes input.
    void WaitForEditor();
    /// Runs frames until no dialog shows and input is unlocked.
    void WaitForNoDialog();

    static Ref<SaveSlotCheck> Slot(int32_t number);
    /// The slot's button as a target of the driver.
    static std::string SlotTarget(int32_t number);
    static bool Shows(std::string_view target) { return !Driver::FindAll(target).empty(); }
    /// Waits for the target.
    std::string TextOf(std::string_view target) { return Driver::TextOf(*driver->Wait(target)).value(); }
    void TapAll(std::initializer_list<std::string_view> targets);
    /// Scripted answers: a failure with that code, and a success with those keys.
    static std::string Refusal(int32_t code) { return fmt::format(R"({{"status_code":{}}})", code); }
    static std::string Answer(Json keys = Json::object());
};
