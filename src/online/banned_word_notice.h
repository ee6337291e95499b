#pragma once

#include "app/dialogs/dialog_manager.h"

/// Tells the player that the server has refused a text of theirs.
inline void ShowBannedWord(const Action& onClose = {}) {
    DialogManager::StartDialogCommon("その言葉は使えません！", onClose, "とじる");
}
