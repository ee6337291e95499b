#include "online/dialogs/commentary_form.h"

#include "online/records/category_tags.h"

void CommentaryForm::Show(const std::string& titleText, int32_t tagID, const std::string& commentText) const {
    title->SetValue(titleText);
    tag->SetOptions(CategoryTagManager::GetTagListToUseble());
    if (!tag->Select(CategoryTagManager::GetTagName(tagID))) tag->SetValue(0);
    comment->SetValue(commentText);
}

CraftDataCommentary CommentaryForm::Read() const {
    return {.Title = title->Value(),
            .CategoryTagID = CategoryTagManager::GetTagID(tag->Caption()),
            .Description = comment->Value()};
}

void CommentaryForm::RemoveTitleLineBreaks() const {
    std::string text = title->Value();
    if (std::erase(text, '\n') > 0) title->SetValue(text);
}
