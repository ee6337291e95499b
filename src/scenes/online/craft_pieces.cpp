/*
 * Makes the pieces that the craft dialogs share: thumbnails, captioned facts and the form for
 * title, tag and comment. Facts and form inputs both go through AddCaptionedRow, which gives their
 * captions one width, so the values line up below each other.
 */
#include "scenes/online/craft_pieces.h"

namespace theme {
namespace {

constexpr float kCaptionWidth = 96;
constexpr size_t kLongestTitle = 40, kLongestComment = 200;

// Skips drawing while there is no sprite, so an unset thumbnail leaves what is behind it visible.
class ThumbnailImage final : public ui::Image {
public:
    void Draw(Painter& painter, const Rect& rect) const override {
        if (sprite) Image::Draw(painter, rect);
    }
};

/// Its caption stays level with the first line, of that height, of what follows it.
Box AddCaptionedRow(const Builder& column, std::string caption, float lineHeight) {
    const auto row = column.Row(kGap / 2);
    row->align = Vec2(0);
    row.Label(std::move(caption), {kSmallSize, kMuted}).Size({kCaptionWidth, lineHeight});
    return row;
}

}  // namespace

Piece<ui::Image> AddThumbnailImage(const Builder& parent) {
    const Box box = parent.Child("Image", kThumbnailSize);
    return {box, box.Add<ThumbnailImage>()};
}

Piece<ui::Image> AddThumbnail(const Builder& parent) {
    constexpr float kBorder = 5, kCorner = 8;
    // The border is added on both sides: 162 x 128 becomes 172 x 138.
    const Box frame = parent.Child("Thumbnail").Size(kThumbnailSize + 2 * kBorder);
    frame.Plate(kNight, kLine, 0.4f, kCorner);
    frame.area()->clips = true;
    return AddThumbnailImage(frame);
}

Piece<ui::Text> AddFact(const Builder& column, std::string caption, Color color) {
    constexpr float kSize = 20;
    return AddCaptionedRow(column, std::move(caption), kSize * 1.5f).Paragraph("", {kSize, color});
}

FormPieces AddCommentaryForm(const Builder& column, Handler onTitleEdited) {
    const auto title = AddCaptionedRow(column, "タイトル", kRowHeight).Field("クラフトの名前", kLongestTitle);
    // Only the title gets a handler for the end of an edit; tag and comment are reached through
    // the returned pieces.
    title->onEndEdit = std::move(onTitleEdited.action);
    const auto tag = AddCaptionedRow(column, "タグ", kRowHeight).Dropdown({});
    return {title, tag,
            AddCaptionedRow(column, "コメント", kRowHeight).Field("遊びかたやヒントなど", kLongestComment, 4)};
}

}  // namespace theme
