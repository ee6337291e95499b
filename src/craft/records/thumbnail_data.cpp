/*
 * Keeps a picture as text and turns it back into a texture on demand. The Base64 is decoded afresh
 * at each load, so a broken picture is noticed only there, and the image overload builds on the
 * texture one.
 */
#include "craft/records/thumbnail_data.h"

#include <algorithm>

#include "engine/io/base64.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace velmor::physics::craft {

ThumbnailData::ThumbnailData(std::string_view _png, int32_t _width, int32_t _height)
    : m_BinaryData(EncodeBase64(_png)), m_ImageWidth(_width), m_ImageHeight(_height) {}

ThumbnailData::ThumbnailData(const Texture& _capture)
    : ThumbnailData(_capture.Read().EncodePng(), _capture.Size().x, _capture.Size().y) {}

bool ThumbnailData::LoadCaptureImage(std::shared_ptr<Texture>& _texture) const {
    // Text that is not Base64 becomes empty here, and so ends as a blank texture like a broken
    // PNG.
    std::optional<Bitmap> picture = Bitmap::DecodePng(DecodeBase64(m_BinaryData).value_or(""));
    // A record that was never filled has sides of 0, which become 1.
    const auto side = [](int32_t stored) { return std::clamp(stored, 1, Bitmap::kMaxSide); };
    _texture =
        std::make_shared<Texture>(picture ? std::move(*picture) : Bitmap(side(m_ImageWidth), side(m_ImageHeight)));
    return picture.has_value();
}

bool ThumbnailData::LoadCaptureImage(std::shared_ptr<Texture>& _texture, ui::Image& _image) const {
    if (!LoadCaptureImage(_texture)) {
        // Drops the blank texture that the other overload has just made.
        _texture = nullptr;
        return false;
    }
    _image.sprite = Sprite::FromTexture(_texture);
    // The size is the decoded picture's own; the stored width and height might differ.
    _image.area()->SetSize(Vec2(_texture->Size()));
    return true;
}

void ThumbnailData::Keys(const JsonKeys& key) {
    key("capture_image", m_BinaryData);
    key("capture_width", m_ImageWidth);
    key("capture_height", m_ImageHeight);
}

}  // namespace velmor::physics::craft
