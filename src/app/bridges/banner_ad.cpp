/*
 * Creates the banner that does nothing, and paints the placeholder box of the other kind.
 */
#include "app/bridges/banner_ad.h"

#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

namespace velmor::physics::craft::ad {

std::unique_ptr<AdMobBannerAd> AdMobBannerAd::CreateInstance() { return std::make_unique<AdMobAndroidBannerAd>(); }

void AdMobVantaBannerAd::Renderer::Paint(Painter& painter) const {
    if (!isVisible) return;
    const Vec2 fromTopLeft = frame.Center() / PixelsPerUnit();
    // The frame counts down from the top, drawing counts up from the bottom: 25 units below the
    // top of a 600 unit screen is y = 575.
    const Vec2 center{fromTopLeft.x, ScreenSize().y - fromTopLeft.y};
    const TextLayout caption("AdMobBannerAd", {.size = 16});
    painter.FillRect(Rect::Around(center, frame.Size() / PixelsPerUnit()), Color::Hex(0x404040));
    painter.DrawText(caption, center + caption.Size() * Vec2(-0.5f, 0.5f), Color());
}

}  // namespace velmor::physics::craft::ad
