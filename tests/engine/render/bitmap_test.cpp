/*
 * Encodes small bitmaps to PNG and decodes them again, comparing the pixels exactly, then feeds
 * the decoder inputs it has to turn down.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bitmap, SurvivesPngExactly) {
    Bitmap bitmap(3, 2, {1, 2, 3, 255});
    bitmap.At(2, 0) = {200, 100, 50, 25};
    EXPECT_EQ(Bitmap::DecodePng(bitmap.EncodePng()), bitmap);
}

TEST(Bitmap, RefusesBrokenAndGiganticPngs) {
    const std::string png = Bitmap(32, 32, {1, 2, 3, 4}).EncodePng();
    std::string damaged = png;
    // Flips bits in the fifth byte after the IDAT tag, so the length stays right.
    damaged[png.find("IDAT") + 8] ^= 0x55;
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), png.substr(0, 20), png.substr(0, png.size() / 2), damaged,
          Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()})
        EXPECT_FALSE(Bitmap::DecodePng(bytes)) << bytes.size();
}

}  // namespace
}  // namespace engine
