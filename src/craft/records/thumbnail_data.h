#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

namespace engine {
class Texture;
namespace ui {
class Image;
}
}  // namespace engine

namespace velmor::physics::craft {

/// One picture of a craft: a PNG as Base64 text, and its size in pixels.
class ThumbnailData : public JsonRecord<ThumbnailData> {
public:
    ThumbnailData() = default;
    ThumbnailData(std::string_view _png, int32_t _width, int32_t _height);
    explicit ThumbnailData(const Texture& _capture);
    explicit ThumbnailData(const Json& _json) { ParseFromJSON(_json); }

    /// The JSON object that the craft document holds.
    Json Save() const { return JsonKeys::Encode(*this); }

    /// False for an empty or broken picture; the texture is then a blank one.
    bool LoadCaptureImage(std::shared_ptr<Texture>& _texture) const;
    /// Also shows it in the image, sized to the picture. On failure there is no texture and the image stays as it was.
    bool LoadCaptureImage(std::shared_ptr<Texture>& _texture, ui::Image& _image) const;

    const std::string& BinaryData() const { return m_BinaryData; }
    int32_t ImageWidth() const { return m_ImageWidth; }
    int32_t ImageHeight() const { return m_ImageHeight; }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    std::string m_BinaryData;
    int32_t m_ImageWidth = 0, m_ImageHeight = 0;
};

}  // namespace velmor::physics::craft
