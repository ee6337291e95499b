#pragma once

// The pieces that show a craft, wherever it appears.

#include "scenes/theme/theme.h"

namespace theme {

inline constexpr Vec2 kThumbnailSize{162, 128};

/// An image of kThumbnailSize, named "Image", that shows nothing until it has a sprite.
Piece<ui::Image> AddThumbnailImage(const Builder& parent);
/// The same in a frame, which is its parent.
Piece<ui::Image> AddThumbnail(const Builder& parent);

/// A row of a muted caption and a value, which wraps. Gives the value.
Piece<ui::Text> AddFact(const Builder& column, std::string caption, Color color = kWhite);

struct FormPieces {
    Piece<ui::TextField> title;
    Piece<ui::Dropdown> tag;
    Piece<ui::TextField> comment;
};
/// The captioned inputs for title, tag and comment, one below the other.
FormPieces AddCommentaryForm(const Builder& column, Handler onTitleEdited);

}  // namespace theme
