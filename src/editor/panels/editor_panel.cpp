/*
 * Sounds the click and offers OK for the player's changes, and ignores those made by code.
 */
#include "editor/panels/editor_panel.h"

#include "app/sound_manager.h"

void EditorPanel::Click() { SoundManager::PlaySE(SoundManager::kButtonSE); }

bool EditorPanel::AcceptChange() const {
    if (!IsPlayerChange()) return false;
    Click();
    OfferOk();
    return true;
}
