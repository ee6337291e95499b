#pragma once

#include "scenes/theme/theme.h"

/// Pieces that the editor's panels share.
namespace theme {

inline constexpr float kHintSize = 15;

/// A card with less room in it, for a screen full of them.
Box TightCard(const Builder& column, std::string name);
/// A short explanation.
Piece<ui::Text> Hint(const Builder& parent, std::string text, Color color = kMuted);
/// From now on the text says what `source` gives, and takes no room while that is empty.
void KeepSaying(Ref<ui::Text> text, std::function<std::string()> source);

}  // namespace theme
