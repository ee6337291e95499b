#include "app/widgets/star_gauge.h"

void StarGauge::SetLevel(float level) {
    // The rating comes from the server and may lie beyond any integer.
    SetLevel(level > 0 ? static_cast<int32_t>(std::min(level, static_cast<float>(stars.size())) * 2) : 0);
}

void StarGauge::SetLevel(int32_t level) {
    for (int j = 0; j < std::ssize(stars); ++j)
        stars[j]->sprite = 2 * j + 1 < level ? starFill : 2 * j < level ? starHalf : starBlank;
}
