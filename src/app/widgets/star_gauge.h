#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

/// Shows a rating as full, half and empty stars.
class StarGauge : public Component {
public:
    std::shared_ptr<Sprite> starBlank, starHalf, starFill;
    /// From left to right.
    std::vector<Ref<ui::Image>> stars;

    /// In stars, rounded down to halves.
    void SetLevel(float level);
    /// In half stars.
    void SetLevel(int32_t level);
};
