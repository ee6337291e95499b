#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"
#include "engine/ui/stack.h"

namespace velmor::physics::craft {

/// Makes the preferred height of the text on its object one font size for each line, at its preferred width.
class MultilineText : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ui::Text> text;
    Ref<ui::LayoutElement> layoutElement;
    std::string prevText;
};

}  // namespace velmor::physics::craft
