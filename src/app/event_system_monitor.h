#pragma once

#include "engine/input/event_system.h"
#include "engine/prelude.h"

/// The input lock: a switch, not a counter. Every scene starts unlocked.
class EventSystemMonitor {
public:
    /// False locks input.
    static void SetActive(bool _flag);
    static bool IsActive();

private:
    static Ref<EventSystem> Find();

    /// Remembered because the engine no longer offers one that is switched off.
    static inline Ref<EventSystem> m_EventSystem;
};
