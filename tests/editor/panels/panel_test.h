/*
 * Gives the panel tests their common steps: selecting parts and opening their dialog, opening the
 * settings, leaving again, and reading controls. Edit and OpenSettings return only once the
 * dialog's OK button is there, and Leave once the editor is back in craft mode, so the calls can
 * follow each other without waits.
 */
#pragma once

#include "app/dialogs/dialog_manager.h"
#include "editor/history/history_manager.h"
#include "engine/ui/dropdown.h"
#include "support/craft_test.h"

/// Works the editor's panels by taps.
class PanelTest : public CraftTest {
protected:
    using CraftTest::CraftTest;
    using PartsManager = velmor::physics::craft::PartsManager;

    /// Selects the part, or several as a temporary group, and taps that button of the cursor.
    void Edit(const std::vector<std::string>& names, const char* button = "SelectActionOption") {
        // Starts from no selection, so that parts left selected by an earlier step do not join
        // this one.
        PartsManager::DeselectParts();
        Frames(20);
        std::vector<Ref<Object>> parts;
        for (const std::string& name : names) parts.push_back(Part(name)->object());
        if (parts.size() > 1)
            PartsManager::TempGrouping(parts);
        else
            PartsManager::SelectParts(parts.front()->Get<CraftParts>());
        Frames(20);
        driver->Tap(button);
        driver->Wait("PushBottonOK");
    }
    void OpenSettings() {
        driver->Tap("PushButtonGoal");
        driver->Wait("PushButtonOK");
    }
    /// Taps a button that leads back to the editor.
    void Leave(std::string_view button = "PushBottonOK") {
        // The default names the OK button of the part dialogs. The settings spell theirs
        // PushButtonOK, so their tests must pass the name.
        driver->Tap(button);
        WaitFor(PLAY_MODE::CRAFT);
    }

    static PartOf Wind(Vec2 position = {}) {
        return PartOf("wind", "433", position)
            .Set("parts_area_effector", {{"fource_area_power", 250000}, {"fource_area_angle", 0}});
    }
    static bool IsShown(std::string_view target) { return !Driver::FindAll(target).empty(); }
    std::string TextOf(std::string_view target) { return Driver::TextOf(*driver->Wait(target)).value_or(""); }
    Ref<ui::Dropdown> DropdownOf(std::string_view target) { return driver->Wait(target)->Get<ui::Dropdown>(); }
    // Needs at least one entry, since the index is the size less one.
    static CraftHistory LastEntry() { return *HistoryManager::GetHistory(HistoryManager::HistorySize() - 1); }
};
