#pragma once

#include "engine/core/component.h"

namespace engine {

/// A scene takes input only while it has a live event system; switching that off locks input.
class EventSystem final : public Component {
public:
    /// The live one, or none.
    static Ref<EventSystem> Current();

    void OnEnable() override { s_latest = this; }

private:
    static inline Ref<EventSystem> s_latest;
};

inline Ref<EventSystem> EventSystem::Current() { return s_latest && s_latest->IsLive() ? s_latest : nullptr; }

}  // namespace engine
