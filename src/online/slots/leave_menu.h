#pragma once

#include "app/dialogs/dialog_base.h"
#include "craft/craft_state_manager.h"

/// Locks input, closes the main menu and `dialog`, if any, and fades to the scene that starts in that mode.
Task LeaveMenu(velmor::physics::craft::PLAY_MODE startMode, Ref<DialogBase> dialog = {});
