#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "online/records/craft_slot_data.h"

/// The three inputs for a craft's title, category tag and comment.
struct CommentaryForm {
    Ref<ui::TextField> title;
    Ref<ui::Dropdown> tag;
    Ref<ui::TextField> comment;

    /// Offers the usable tags. A tag that is not among them shows as the first.
    void Show(const std::string& titleText, int32_t tagID, const std::string& commentText) const;
    CraftDataCommentary Read() const;
    void RemoveTitleLineBreaks() const;
};
