#pragma once

#include "engine/prelude.h"

namespace velmor::brix {

/// The header's live-streaming button, which opens the service's broadcast page.
class MirrativLink final : public Component {
public:
    void OnPress();

private:
    /// The setting that holds the address.
    static constexpr char URL[] = "links.mirrativ";
    static constexpr char APP_ID[] = "velmor.brix";
    static constexpr char defaultTitle[] = "【Brix】配信";
};

}  // namespace velmor::brix
